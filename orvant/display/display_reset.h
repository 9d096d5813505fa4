// The display's module state back to a fresh load: blank screen buffers, the renderer's drawing
// objects released and its state (sizes, blink phase, pacing, paint copy) forgotten. For tests and
// a host that reloads the module; neither thread may be painting or publishing meanwhile.
#pragma once

void ResetDisplay();

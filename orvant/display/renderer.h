// The screen renderer and brightness: paints the published character screen into the gauge's
// screen element and steps the display colours.
#pragma once

#include "gauge_interface.h"

// Module initialisation step 2 (simulator's thread): forget the cached font size and GDI objects.
void ResetRendererCache();
// Module shutdown (simulator's thread): release the fonts, pens and brushes.
void ReleaseRendererObjects();

// Gauge callback service 10, pre-draw (simulator's thread): paint the screen element (the first
// child of the gauge's background element).
void PaintScreen(GAUGEHDR* gauge);

// Worker thread: KeyEvent 2 (direction 0, brighter) and 4 (direction 1, dimmer).
void BrightnessStep(int direction);

// Worker thread, when the device is switched on: read the stored display colours into cell (0,0)
// of the back buffer.
void LoadDisplayColours();

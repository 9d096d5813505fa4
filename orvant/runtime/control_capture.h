// Capture of all controls by one left-window page (FPL, SET, OTH or Direct-To) while it shows a
// question or a confirmation over the whole screen. While captured, the dispatcher hands every
// code to that page, and the renderer draws no right-window overlay.
//
// Written on the worker thread; ControlsCaptured is also read by the renderer on the simulator's
// thread without a lock (one word).
#pragma once

#include <cstdint>

// page: 1 FPL, 2 SET, 3 OTH, 1000 Direct-To (the left group type of the capturing page).
void CaptureControls(int32_t page);
void ReleaseControls();

bool ControlsCaptured();
// The capturing page's group type; meaningful only while captured.
int32_t CapturingPage();

// The screen renderer: paints the published character screen into the gauge's screen element
// (a static image with its own device context) during the pre-draw service, at most every
// 200 ms plus at each 500 ms blink change. Brightness and the stored display colours are in
// display/brightness.h.
//
// Reads, without a lock: DeviceState, the screen layout mode and the self-test graphic flag
// (core/device_state.h). Reads the published screen and the arrangement of the page windows
// published with it (display/screen_arrangement.h) only under the screen lock; nothing of the
// pages, routes or database.
#pragma once

#include "display/brightness.h"
#include "gauge_interface.h"

// Module initialisation, after the token variables (simulator's thread): forget the cached font
// size and colours and the drawing objects made for them (deleting any left from an earlier life
// of the module).
void ResetRendererCache();
// Module shutdown (simulator's thread): release the fonts, pens and brushes.
void ReleaseRendererObjects();

// Gauge callback service 10, pre-draw (simulator's thread): paint the screen element (the first
// child of the gauge's background element) and clear bit 31 of its image flags so that the
// simulator shows the new picture. Does nothing for a gauge without such an element or device
// context.
void PaintScreen(GAUGEHDR* gauge);

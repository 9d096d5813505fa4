// The screen's two colours and the brightness control that steps them.
//
// The text colour's green component is the brightness level, 128-255; each step also moves the
// text colour's red and blue by 1 and every background component by 2. The colours reach the
// renderer only through cell (0,0) of the screen buffer, and are kept in the settings file
// "qx_orlex.cnf" as "TC" and "TB" in section "ORVANT" (32-bit RGB, red in the low byte).
//
// Worker thread only.
#pragma once

#include <cstdint>

struct DisplayColours {
  int text_red, text_green, text_blue;  // text_green is the brightness level
  int back_red, back_green, back_blue;
};

// The current components (worker thread).
const DisplayColours& CurrentDisplayColours();

// Packs three components into 32-bit RGB, red in the low byte, each taken as its low 8 bits.
uint32_t PackColour(int red, int green, int blue);

// KeyEvent 2 (direction 0, brighter) and 4 (direction 1, dimmer). Nothing while the device is
// Off or for another direction. Brighter beyond 255 sets the level to 255 and changes nothing
// else; dimmer below 128 sets it to 128 and changes nothing else. Then writes both colours into
// cell (0,0) of the back buffer, stores them as "TC" and "TB", and publishes the screen.
void BrightnessStep(int direction);

// When the device is switched on: the stored "TC" and "TB" (each its three low bytes), or the
// default colour for a missing key, into the components and into cell (0,0) of the back buffer
// (published with the next page change).
void LoadDisplayColours();

// What the configuration screen shows: its texts (each bounded to its room) and the states of
// its lamps, cover and markers, computed from the screen state, the tables and the device
// layer. The drawing (screen_draw.h) paints exactly this. Simulator's thread only.
#pragma once

#include <cstdint>

#include "config_screen.h"
#include "pad_tables.h"

namespace padio {

// Rooms in characters (the texts hold one more byte for the terminator).
constexpr int kChannelTitleRoom = 36;
constexpr int kDeviceRoom = 48;
constexpr int kObjectRoom = 28;
constexpr int kValueRoom = 6;
constexpr double kMarkerPixelsPerUnit = 0.009155;
constexpr int kHatRoseNeutral = 0;  // picture 0 neutral, 1..8 a lit direction, -1 hidden

struct ScreenView {
  char channel_title[kChannelTitleRoom + 1];
  char channel_device[kDeviceRoom + 1];
  char channel_axis[kObjectRoom + 1];
  char reversed[2];
  char sensitivity[kValueRoom + 1];
  char centring[kValueRoom + 1];
  char filter[kValueRoom + 1];
  char nonlinearity[kValueRoom + 1];
  char key_title[kChannelTitleRoom + 1];
  char key_device[kDeviceRoom + 1];
  char key_button[kObjectRoom + 1];
  bool load_lamp, save_lamp, save_cover, key_pressed;
  double output_shift;  // triangle: -output x 0.009155 pixels
  double raw_shift;     // needle: -raw x 0.009155 pixels
  int hat_rose[4];      // -1 hidden, 0 neutral, 1..8 direction d lit (d + 1)
};

void BuildScreenView(const ScreenState& s, const PadTables& t, ScreenView* v);

}  // namespace padio

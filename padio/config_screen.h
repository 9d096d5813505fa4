// The configuration screen "JoyService": which channel and key function are shown, the save
// lock with its arming timer, the load and save lamps, and what each arrow or button does.
// Pure on plain structures (the gauge's mouse handlers call ApplyScreenAction).
// Simulator's thread only.
#pragma once

#include <cstdint>

#include "config_file.h"
#include "pad_tables.h"

namespace padio {

constexpr int32_t kLampUpdates = 36;       // updates a load or save lamp stays lit
constexpr int32_t kSaveArmedUpdates = 200;  // updates saving stays armed

struct ScreenState {
  int32_t channel = 1;      // 1..21
  int32_t key = 1;          // 1..31
  int32_t save_locked = 1;  // 0 while saving is armed
  int32_t lock_timer = 0;
  int32_t save_lamp = 0;
  int32_t load_lamp = 0;
  int32_t load_pending = 0;
  int32_t save_pending = 0;
  char path[kPathRoom] = {};
};

// What a device offers, for the arrows' wrapping (from the device layer).
struct DeviceShape {
  int count;  // devices found
  int axes[16], buttons[16], hats[16];
};

enum class ScreenAction {
  kChannelUp, kChannelDown,
  kChannelDeviceUp, kChannelDeviceDown,
  kAxisUp, kAxisDown,
  kToggleReverse,
  kSensitivityUp, kSensitivityDown,
  kCentringUp, kCentringDown,
  kFilterUp, kFilterDown,
  kNonlinearityUp, kNonlinearityDown,
  kSave,   // S button
  kLoad,   // R button
  kKeyUp, kKeyDown,
  kKeyDeviceUp, kKeyDeviceDown,
  kButtonNext, kButtonPrevious,
};

enum class Click { kLeft, kRight };

void ApplyScreenAction(ScreenState* s, PadTables* t, const DeviceShape& dev, ScreenAction a,
                       Click click);

// The screen's own pre-update: the arming timer and the two lamps count down.
void TickScreen(ScreenState* s);

}  // namespace padio

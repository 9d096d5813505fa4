// Button ids of the key functions: 0..127 a device's buttons, 200 + 10 h + d direction d
// (0..7, clockwise from north in 45-degree steps) of hat h (0..3); the per-device table of 256
// button states rebuilt every update; the configuration screen's next/previous stepping.
#pragma once

#include <cstdint>

namespace padio {

constexpr int kButtonStates = 256;
constexpr int kMaxButtons = 128;
constexpr int kMaxHats = 4;
constexpr int kFirstHatId = 200;
constexpr int kHatIdStride = 10;
constexpr int kHatDirections = 8;
constexpr int32_t kHatDirectionUnit = 4500;  // hundredths of a degree per direction
constexpr int32_t kHatNeverRead = INT32_MIN;  // previous value before the first update

// Hat h's id for direction d; whether an id names a hat direction, and which.
constexpr int HatButtonId(int hat, int direction) {
  return kFirstHatId + kHatIdStride * hat + direction;
}
bool IsHatId(int id, int* hat, int* direction);

struct ButtonTable {
  uint8_t state[kButtonStates];  // 0 or 1
  int32_t previous_hat[kMaxHats];
};

// Resets a table (all released, hats never read).
void ClearButtonTable(ButtonTable* t);
// buttons[b] for b < button_count (1 while pressed); hats[h] for h < hat_count (hundredths of a
// degree, -1 centred). A hat's eight directions are rebuilt only when its value changed since
// the previous update: cleared, then value / 4500 set unless centred.
void RebuildButtonTable(ButtonTable* t, const int32_t* buttons, int button_count,
                        const int32_t* hats, int hat_count);

// The configuration screen's stepping through the ids a device of B buttons and H hats offers:
// 0..B-1, 200..207, 210..217, ... up to the last direction of the last hat, then 0. A device
// without hats still passes 200 once.
int NextButtonId(int id, int buttons, int hats);
int PreviousButtonId(int id, int buttons, int hats);

}  // namespace padio

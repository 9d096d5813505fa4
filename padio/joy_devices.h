// The joystick device layer: the joysticks found when the module loads, read once per
// simulator update and queried by device and object index (the numbers the configuration file
// stores). Built on the platform's joystick facility (DirectInput 8 on Windows, SDL2 on posix).
// Simulator's thread only.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace padio {

enum JoyInitResult : int { kJoyInitOk = 0, kJoyNoFacility = -1, kJoyEnumerationFailed = -2 };
enum JoyObjectKind : int { kObjectAxis = 0, kObjectButton = 1, kObjectHat = 2 };

constexpr int32_t kHatOutOfRange = -2;
constexpr int32_t kHatCentred = -1;

// Opens the joysticks; a second call does nothing and answers kJoyInitOk.
int JoyInitialise();
// Releases every device; a later JoyInitialise starts afresh.
void JoyShutdown();
// Reads every device's state; a device that cannot be read keeps its last state.
void JoyPollAll();

int JoyDeviceCount();
const char* JoyDeviceName(int device);                        // nullptr when out of range
const char* JoyObjectName(int device, int kind, int index);   // nullptr when out of range
int32_t JoyAxisValue(int device, int axis);    // 0 when out of range
int32_t JoyButtonState(int device, int button);  // 0 or 1; 0 when out of range
int32_t JoyHatValue(int device, int hat);      // kHatOutOfRange when out of range
int JoyAxisCount(int device);
int JoyButtonCount(int device);
int JoyHatCount(int device);

}  // namespace padio

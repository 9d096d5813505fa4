// Virtual joysticks exist only on the posix backend (SDL2): on Windows the joystick layer sees
// what DirectInput reports, and the simulator stand-in's joystick commands answer that no
// virtual device can be attached.
#include "platform/platform.h"

namespace plat {

int AttachVirtualJoystick(const char*, int, int, int, bool) { return -1; }
bool SetVirtualAxis(int, int, int32_t) { return false; }
bool SetVirtualButton(int, int, bool) { return false; }
bool SetVirtualHat(int, int, int32_t) { return false; }
bool UnplugVirtualJoystick(int) { return false; }
void DetachAllVirtualJoysticks() {}

}  // namespace plat

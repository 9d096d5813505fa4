// Virtual joysticks for the simulator stand-in and the tests: SDL2's virtual joystick driver,
// headless (dummy video driver, no device files, no HID or udev scanning), so runs are the same
// on every machine. Host thread only; a module's joystick layer sees the devices attached
// before it opens its joysticks.
#include <SDL.h>

#include "platform/platform.h"

namespace plat {

namespace {

constexpr int kMaxVirtual = 32;

struct Virtual {
  SDL_JoystickID id;
  SDL_Joystick* joystick;  // held open so its values can be set
  bool attached;
};
struct VirtualJoysticks {
  bool started = false;
  int count = 0;
  Virtual devices[kMaxVirtual] = {};
};
VirtualJoysticks g_virtual;

// Hints are set before the joystick subsystem starts so that it starts with them. Once started,
// later calls return at once and the hints are not set again.
bool Start() {
  if (g_virtual.started) return true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  g_virtual.started = true;
  return true;
}

// An unplugged slot gives null, so every setter returns false for it rather than touching a closed
// joystick.
Virtual* Find(int device) {
  if (device < 0 || device >= g_virtual.count) return nullptr;
  Virtual* v = &g_virtual.devices[device];
  return v->attached ? v : nullptr;
}

// SDL's device indexes shift as devices come and go, so the current index is found from the
// instance ID each time it is needed. The result is -1 when the device is no longer listed.
int DeviceIndexOf(SDL_JoystickID id) {
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  return -1;
}

// Out-of-range values are clamped first. Adding divisor-minus-one rounds up: 0 gives 0, 16383
// gives 32767 and -16383 gives -32768, each of which that scaling maps back to the value given.
Sint16 SdlAxis(int32_t v) {
  // The inverse of the joystick layer's scaling of -32768..32767 onto -16383..+16383.
  if (v < -16383) v = -16383;
  if (v > 16383) v = 16383;
  int64_t s = ((static_cast<int64_t>(v) + 16383) * 65535 + 32765) / 32766 - 32768;
  if (s > 32767) s = 32767;
  return static_cast<Sint16>(s);
}

// Only the eight exact compass values map to a direction; anything else, -1 included, is centred.
Uint8 SdlHat(int32_t hundredths) {
  switch (hundredths) {
    case 0: return SDL_HAT_UP;
    case 4500: return SDL_HAT_RIGHTUP;
    case 9000: return SDL_HAT_RIGHT;
    case 13500: return SDL_HAT_RIGHTDOWN;
    case 18000: return SDL_HAT_DOWN;
    case 22500: return SDL_HAT_LEFTDOWN;
    case 27000: return SDL_HAT_LEFT;
    case 31500: return SDL_HAT_LEFTUP;
    default: return SDL_HAT_CENTERED;
  }
}

}  // namespace

// Negative counts become zero. A gamepad device is typed as a game controller, which the joystick
// layer's listing skips.
int AttachVirtualJoystick(const char* name, int axes, int buttons, int hats, bool gamepad) {
  if (g_virtual.count >= kMaxVirtual || !Start()) return -1;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = gamepad ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK;
  desc.naxes = static_cast<Uint16>(axes < 0 ? 0 : axes);
  desc.nbuttons = static_cast<Uint16>(buttons < 0 ? 0 : buttons);
  desc.nhats = static_cast<Uint16>(hats < 0 ? 0 : hats);
  desc.name = name;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return -1;
  SDL_Joystick* j = SDL_JoystickOpen(index);
  if (j == nullptr) {
    SDL_JoystickDetachVirtual(index);
    return -1;
  }
  // The number returned is this module's slot, not SDL's device index. Slots are not reused after
  // an unplug until everything is detached.
  const int device = g_virtual.count++;
  g_virtual.devices[device] = {SDL_JoystickInstanceID(j), j, true};
  // Every hat is set centred before the update, so a first poll reads -1 for each.
  for (int h = 0; h < hats; ++h) SDL_JoystickSetVirtualHat(j, h, SDL_HAT_CENTERED);
  SDL_JoystickUpdate();
  return device;
}

bool SetVirtualAxis(int device, int axis, int32_t value) {
  Virtual* v = Find(device);
  return v && SDL_JoystickSetVirtualAxis(v->joystick, axis, SdlAxis(value)) == 0;
}

bool SetVirtualButton(int device, int button, bool pressed) {
  Virtual* v = Find(device);
  return v && SDL_JoystickSetVirtualButton(v->joystick, button, pressed ? 1 : 0) == 0;
}

bool SetVirtualHat(int device, int hat, int32_t hundredths) {
  Virtual* v = Find(device);
  return v && SDL_JoystickSetVirtualHat(v->joystick, hat, SdlHat(hundredths)) == 0;
}

// The slot keeps its place in the count; only its attached flag and joystick are cleared.
bool UnplugVirtualJoystick(int device) {
  Virtual* v = Find(device);
  if (v == nullptr) return false;
  const int index = DeviceIndexOf(v->id);
  SDL_JoystickClose(v->joystick);
  v->joystick = nullptr;
  v->attached = false;
  return index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
}

void DetachAllVirtualJoysticks() {
  for (int d = 0; d < g_virtual.count; ++d)
    if (g_virtual.devices[d].attached) UnplugVirtualJoystick(d);
  // Resetting the count frees every slot for reuse, and the next attach starts the subsystem
  // again.
  g_virtual.count = 0;
  if (g_virtual.started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  g_virtual.started = false;
}

}  // namespace plat

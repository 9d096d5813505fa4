// Joysticks on posix through SDL2's joystick API, reported the way DirectInput 8 reports them
// (the padio module's device layer reads them once per simulator update).
//
// SDL's axes 0..5 stand for X, Y, Z and the X, Y, Z rotations, the next two for the two sliders
// of the joystick state; values are scaled from -32768..32767 to -16383..+16383. Hats are given
// in hundredths of a degree clockwise from north, -1 when centred. Game controllers (devices SDL
// knows as gamepads) and wheels are not listed: only joystick-type devices are, as DirectInput
// lists only its joystick type. Simulator's thread only; the poll takes the module's lock.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/platform.h"

namespace plat {

namespace {

constexpr int kStateAxes = 6;    // x, y, z, rx, ry, rz in JoyState
constexpr int kStateSliders = 2;  // slider[0..1] in JoyState

struct Device {
  SDL_Joystick* joystick;
  int sdl_axis[kMaxJoyAxes];  // SDL axis index of each listed axis
};

struct Joysticks {
  bool open = false;
  int count = 0;
  JoyDeviceInfo* info = nullptr;  // kMaxJoysticks records
  Device devices[kMaxJoysticks] = {};
  std::mutex lock;  // taken by every poll
};
Joysticks g_joy;

const char* const kAxisNames[kStateAxes] = {"X Axis",     "Y Axis",     "Z Axis",
                                            "X Rotation", "Y Rotation", "Z Rotation"};

void CopyName(char* out, const char* in) {
  std::snprintf(out, 260, "%s", in ? in : "");
}

// Whether SDL's device at this index is a joystick as DirectInput would type it.
bool IsJoystickType(int index) {
  if (SDL_IsGameController(index)) return false;
  const SDL_JoystickType t = SDL_JoystickGetDeviceType(index);
  return t != SDL_JOYSTICK_TYPE_GAMECONTROLLER && t != SDL_JOYSTICK_TYPE_WHEEL;
}

void Describe(SDL_Joystick* j, JoyDeviceInfo* info, Device* dev) {
  CopyName(info->name, SDL_JoystickName(j));
  const int axes = std::max(0, SDL_JoystickNumAxes(j));
  // Axes beyond the six named ones and the two sliders have no place in the joystick state and
  // could never be read: they are not listed.
  const int listed = std::min({axes, kStateAxes + kStateSliders, kMaxJoyAxes});
  for (int a = 0; a < listed; ++a) {
    JoyAxisInfo& ax = info->axes[a];
    dev->sdl_axis[a] = a;
    if (a < kStateAxes) {
      ax.kind = static_cast<AxisKind>(a);
      ax.slider_slot = 0;
      CopyName(ax.name, kAxisNames[a]);
    } else {
      ax.kind = AxisKind::Slider;
      ax.slider_slot = 0x10000 + (a - kStateAxes);
      CopyName(ax.name, "Slider");
    }
  }
  info->axis_count = listed;
  info->button_count = std::clamp(SDL_JoystickNumButtons(j), 0, kMaxJoyButtons);
  for (int b = 0; b < info->button_count; ++b) {
    std::snprintf(info->buttons[b].name, sizeof info->buttons[b].name, "Button %d", b);
  }
  info->hat_count = std::clamp(SDL_JoystickNumHats(j), 0, kMaxJoyHats);
  for (int h = 0; h < info->hat_count; ++h) CopyName(info->hats[h].name, "Hat Switch");
}

int32_t ScaleAxis(Sint16 v) {
  // -32768..32767 onto -16383..+16383, 0 staying 0.
  return static_cast<int32_t>((static_cast<int64_t>(v) + 32768) * 32766 / 65535) - 16383;
}

int32_t HatHundredths(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;  // centred (or an impossible combination)
  }
}

}  // namespace

int OpenJoysticks() {
  if (g_joy.open) return 0;
  // Joystick input only: no window, no video, and events from devices read while unfocused.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return -1;
  SDL_JoystickEventState(SDL_IGNORE);  // states are read by polling; nothing piles up in a queue
  const int found = SDL_NumJoysticks();
  if (found < 0) {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return -2;
  }
  g_joy.info = new (std::nothrow) JoyDeviceInfo[kMaxJoysticks]();
  if (g_joy.info == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return -2;
  }
  g_joy.count = 0;
  for (int i = 0; i < found && g_joy.count < kMaxJoysticks; ++i) {
    if (!IsJoystickType(i)) continue;
    SDL_Joystick* j = SDL_JoystickOpen(i);
    if (j == nullptr) continue;
    Device& dev = g_joy.devices[g_joy.count];
    dev = Device{};
    dev.joystick = j;
    Describe(j, &g_joy.info[g_joy.count], &dev);
    ++g_joy.count;
  }
  g_joy.open = true;
  return 0;
}

void CloseJoysticks() {
  if (!g_joy.open) return;
  for (int d = 0; d < g_joy.count; ++d) SDL_JoystickClose(g_joy.devices[d].joystick);
  delete[] g_joy.info;
  g_joy.info = nullptr;
  g_joy.count = 0;
  g_joy.open = false;
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int JoystickCount() { return g_joy.open ? g_joy.count : 0; }

const JoyDeviceInfo* JoystickInfo(int device) {
  if (!g_joy.open || device < 0 || device >= g_joy.count) return nullptr;
  return &g_joy.info[device];
}

bool PollJoystick(int device, JoyState* state) {
  if (state == nullptr || !g_joy.open || device < 0 || device >= g_joy.count) return false;
  std::lock_guard<std::mutex> hold(g_joy.lock);
  const Device& dev = g_joy.devices[device];
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(dev.joystick)) return false;  // unplugged: the last state stays
  const JoyDeviceInfo& info = g_joy.info[device];
  JoyState s{};
  int32_t* named[kStateAxes] = {&s.x, &s.y, &s.z, &s.rx, &s.ry, &s.rz};
  for (int a = 0; a < info.axis_count; ++a) {
    const int32_t v = ScaleAxis(SDL_JoystickGetAxis(dev.joystick, dev.sdl_axis[a]));
    const JoyAxisInfo& ax = info.axes[a];
    if (ax.kind == AxisKind::Slider) s.slider[(ax.slider_slot & 0xFFFF) % kStateSliders] = v;
    else *named[static_cast<int>(ax.kind)] = v;
  }
  for (int h = 0; h < 4; ++h) {
    s.pov[h] = h < info.hat_count ? HatHundredths(SDL_JoystickGetHat(dev.joystick, h)) : -1;
  }
  for (int b = 0; b < info.button_count; ++b) {
    s.buttons[b] = SDL_JoystickGetButton(dev.joystick, b) ? 0x80 : 0x00;
  }
  *state = s;
  return true;
}

}  // namespace plat

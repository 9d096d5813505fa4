/*
 * Keeps one module-wide record of whether the platform joysticks are open and of each device's
 * last polled state. Every query goes through Info, which gives nothing while closed, so before
 * JoyInitialise or after JoyShutdown all queries answer their out-of-range value. JoyPollAll
 * copies each device's state into the record, and the value queries read only that copy, so they
 * report the last poll.
 */
#include "joy_devices.h"

namespace padio {
namespace {

struct Devices {
  bool open = false;
  plat::JoyState state[plat::kMaxJoysticks] = {};
};
Devices g_devices;

const plat::JoyDeviceInfo* Info(int device) {
  return g_devices.open ? plat::JoystickInfo(device) : nullptr;
}

// Set in a button's state byte while it is held; the other bits are ignored.
constexpr uint8_t kPressedBit = 0x80;

}  // namespace

int JoyInitialise() {
  if (g_devices.open) return kJoyInitOk;
  const int r = plat::OpenJoysticks();
  // Negative failures pass through unchanged; any other nonzero answer becomes
  // kJoyEnumerationFailed.
  if (r != 0) return r < 0 ? r : kJoyEnumerationFailed;
  g_devices = Devices{};
  // Hats read centred until the first poll fills them in, rather than 0.
  for (plat::JoyState& s : g_devices.state)
    for (int32_t& pov : s.pov) pov = kHatCentred;
  g_devices.open = true;
  return kJoyInitOk;
}

void JoyShutdown() {
  if (!g_devices.open) return;
  plat::CloseJoysticks();
  g_devices.open = false;
}

void JoyPollAll() {
  const int n = JoyDeviceCount();
  for (int d = 0; d < n; ++d) plat::PollJoystick(d, &g_devices.state[d]);
}

int JoyDeviceCount() {
  if (!g_devices.open) return 0;
  const int n = plat::JoystickCount();
  // Clamped to kMaxJoysticks so that JoyPollAll stays within the state array.
  return n < 0 ? 0 : (n > plat::kMaxJoysticks ? plat::kMaxJoysticks : n);
}

const char* JoyDeviceName(int device) {
  const plat::JoyDeviceInfo* i = Info(device);
  return i ? i->name : nullptr;
}

const char* JoyObjectName(int device, int kind, int index) {
  const plat::JoyDeviceInfo* i = Info(device);
  if (i == nullptr || index < 0) return nullptr;
  switch (kind) {
    case kObjectAxis: return index < i->axis_count ? i->axes[index].name : nullptr;
    case kObjectButton: return index < i->button_count ? i->buttons[index].name : nullptr;
    case kObjectHat: return index < i->hat_count ? i->hats[index].name : nullptr;
    default: return nullptr;
  }
}

int32_t JoyAxisValue(int device, int axis) {
  const plat::JoyDeviceInfo* i = Info(device);
  if (i == nullptr || axis < 0 || axis >= i->axis_count) return 0;
  const plat::JoyState& s = g_devices.state[device];
  const plat::JoyAxisInfo& a = i->axes[axis];
  switch (a.kind) {
    case plat::AxisKind::X: return s.x;
    case plat::AxisKind::Y: return s.y;
    case plat::AxisKind::Z: return s.z;
    case plat::AxisKind::RX: return s.rx;
    case plat::AxisKind::RY: return s.ry;
    case plat::AxisKind::RZ: return s.rz;
    case plat::AxisKind::Slider: {
      // Only the low 16 bits pick the slider. Slots 0 and 1 hold values; any other slot reads 0.
      const int slot = a.slider_slot & 0xFFFF;
      return slot < 2 ? s.slider[slot] : 0;
    }
  }
  return 0;
}

int32_t JoyButtonState(int device, int button) {
  const plat::JoyDeviceInfo* i = Info(device);
  if (i == nullptr || button < 0 || button >= i->button_count) return 0;
  return (g_devices.state[device].buttons[button] & kPressedBit) ? 1 : 0;
}

int32_t JoyHatValue(int device, int hat) {
  const plat::JoyDeviceInfo* i = Info(device);
  // kHatOutOfRange (-2) is kept apart from kHatCentred (-1), so a caller can tell a missing hat
  // from an idle one.
  if (i == nullptr || hat < 0 || hat >= i->hat_count) return kHatOutOfRange;
  return g_devices.state[device].pov[hat];
}

int JoyAxisCount(int device) {
  const plat::JoyDeviceInfo* i = Info(device);
  return i ? i->axis_count : 0;
}
int JoyButtonCount(int device) {
  const plat::JoyDeviceInfo* i = Info(device);
  return i ? i->button_count : 0;
}
int JoyHatCount(int device) {
  const plat::JoyDeviceInfo* i = Info(device);
  return i ? i->hat_count : 0;
}

}  // namespace padio

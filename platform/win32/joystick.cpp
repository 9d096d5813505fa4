// Joysticks on Windows through DirectInput 8 (ANSI interface): attached game controllers of the
// joystick type only, every axis ranged to -16383..+16383, read with the extended joystick data
// format. Simulator's thread only; the poll takes the module's lock.
#define DIRECTINPUT_VERSION 0x0800
#include "platform/platform.h"

#include <windows.h>
#include <dinput.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace plat {

namespace {

constexpr int kPollAttempts = 3;     // poll, re-acquire, poll again ... then keep the last state
constexpr int kAcquireAttempts = 5;  // acquisitions while the input is reported lost

// axis_guid[i] belongs to the device's info->axes[i]. sliders numbers the slider slots as they are
// found.
struct Device {
  IDirectInputDevice8A* dev;
  GUID axis_guid[kMaxJoyAxes];
  int sliders;  // sliders listed so far
};

// One global record. For i below count, devices[i] and info[i] describe the same joystick. info is
// allocated in OpenJoysticks and freed by ReleaseAll. lock exists only while open is true.
struct Joysticks {
  bool open = false;
  IDirectInput8A* di = nullptr;
  int count = 0;
  JoyDeviceInfo* info = nullptr;  // kMaxJoysticks records
  Device devices[kMaxJoysticks] = {};
  CRITICAL_SECTION lock;
};
Joysticks g_joy;

// out must hold at least 260 bytes. A longer name is cut and is always terminated.
void CopyName(char* out, const char* in) { std::snprintf(out, 260, "%s", in ? in : ""); }

struct Enumerating {
  JoyDeviceInfo* info;
  Device* device;
};

// Called for each object of one device during EnumObjects. An axis gets its range before it is
// classified, and an axis whose range cannot be set is left out entirely. The axis record is only
// filled when the axis is a known kind and there is still room for it.
BOOL CALLBACK OnObject(LPCDIDEVICEOBJECTINSTANCEA obj, LPVOID ctx) {
  auto* e = static_cast<Enumerating*>(ctx);
  JoyDeviceInfo* info = e->info;
  Device* device = e->device;
  if (obj->dwType & DIDFT_AXIS) {
    DIPROPRANGE range{};
    range.diph.dwSize = sizeof range;
    range.diph.dwHeaderSize = sizeof range.diph;
    range.diph.dwHow = DIPH_BYID;
    range.diph.dwObj = obj->dwType;
    range.lMin = -16383;
    range.lMax = 16383;
    if (FAILED(device->dev->SetProperty(DIPROP_RANGE, &range.diph))) return DIENUM_CONTINUE;
  }
  const GUID& g = obj->guidType;
  struct Kind {
    const GUID* guid;
    AxisKind kind;
  };
  const Kind kinds[] = {{&GUID_XAxis, AxisKind::X},   {&GUID_YAxis, AxisKind::Y},
                        {&GUID_ZAxis, AxisKind::Z},   {&GUID_RxAxis, AxisKind::RX},
                        {&GUID_RyAxis, AxisKind::RY}, {&GUID_RzAxis, AxisKind::RZ},
                        {&GUID_Slider, AxisKind::Slider}};
  for (const Kind& k : kinds) {
    if (!IsEqualGUID(g, *k.guid)) continue;
    // The joystick state holds two sliders; a further one could never be read.
    if (k.kind == AxisKind::Slider && device->sliders >= 2) return DIENUM_CONTINUE;
    if (info->axis_count >= kMaxJoyAxes) return DIENUM_CONTINUE;
    JoyAxisInfo& ax = info->axes[info->axis_count];
    ax.kind = k.kind;
    // For example, the first slider gets 0x10000 and the second 0x10001; every other axis gets 0.
    ax.slider_slot = k.kind == AxisKind::Slider ? 0x10000 + device->sliders++ : 0;
    CopyName(ax.name, obj->tszName);
    device->axis_guid[info->axis_count++] = g;
    return DIENUM_CONTINUE;
  }
  // Buttons and hats are kept up to their caps. Objects of any other kind are ignored.
  if (IsEqualGUID(g, GUID_Button) && info->button_count < kMaxJoyButtons) {
    CopyName(info->buttons[info->button_count++].name, obj->tszName);
  } else if (IsEqualGUID(g, GUID_POV) && info->hat_count < kMaxJoyHats) {
    CopyName(info->hats[info->hat_count++].name, obj->tszName);
  }
  return DIENUM_CONTINUE;
}

// Builds the slot at index count and moves count on only when the device was created and listed. A
// device that fails leaves its slot to be overwritten by the next one.
BOOL CALLBACK OnDevice(LPCDIDEVICEINSTANCEA inst, LPVOID) {
  if (g_joy.count >= kMaxJoysticks) return DIENUM_STOP;  // joysticks after the 16th are ignored
  if (GET_DIDEVICE_TYPE(inst->dwDevType) != DI8DEVTYPE_JOYSTICK) return DIENUM_CONTINUE;
  JoyDeviceInfo& info = g_joy.info[g_joy.count];
  Device& device = g_joy.devices[g_joy.count];
  info = JoyDeviceInfo{};
  device = Device{};
  CopyName(info.name, inst->tszInstanceName);
  if (FAILED(g_joy.di->CreateDevice(inst->guidInstance, &device.dev, nullptr))) {
    return DIENUM_CONTINUE;
  }
  Enumerating e{&info, &device};
  if (FAILED(device.dev->EnumObjects(OnObject, &e, DIDFT_ALL))) {
    device.dev->Release();
    device = Device{};
    return DIENUM_CONTINUE;
  }
  ++g_joy.count;
  return DIENUM_CONTINUE;
}

// Also serves a half-finished open: each listed device is unacquired and released, then the
// records and the DirectInput object are dropped.
void ReleaseAll() {
  for (int d = 0; d < g_joy.count; ++d) {
    if (g_joy.devices[d].dev) {
      g_joy.devices[d].dev->Unacquire();
      g_joy.devices[d].dev->Release();
    }
    g_joy.devices[d] = Device{};
  }
  g_joy.count = 0;
  delete[] g_joy.info;
  g_joy.info = nullptr;
  if (g_joy.di) g_joy.di->Release();
  g_joy.di = nullptr;
}

// A centred hat reports 0xFFFF in its low word and becomes -1. Any other value passes through
// unchanged.
int32_t Pov(DWORD v) { return LOWORD(v) == 0xFFFF ? -1 : static_cast<int32_t>(v); }

}  // namespace

// Returns 0 when opened or already open, -1 when DirectInput cannot be created, and -2 when the
// records cannot be allocated or enumeration fails. In each failure case nothing stays allocated.
int OpenJoysticks() {
  if (g_joy.open) return 0;
  if (FAILED(DirectInput8Create(::GetModuleHandleA(nullptr), DIRECTINPUT_VERSION,
                                IID_IDirectInput8A, reinterpret_cast<void**>(&g_joy.di),
                                nullptr)) ||
      g_joy.di == nullptr) {
    g_joy.di = nullptr;
    return -1;
  }
  g_joy.info = new (std::nothrow) JoyDeviceInfo[kMaxJoysticks]();
  if (g_joy.info == nullptr) {
    ReleaseAll();
    return -2;
  }
  if (FAILED(g_joy.di->EnumDevices(DI8DEVCLASS_GAMECTRL, OnDevice, nullptr,
                                   DIEDFL_ATTACHEDONLY))) {
    ReleaseAll();
    return -2;
  }
  // The data format matches the DIJOYSTATE2 that PollJoystick reads. Devices are not acquired
  // here; the first poll acquires them.
  for (int d = 0; d < g_joy.count; ++d) {
    IDirectInputDevice8A* dev = g_joy.devices[d].dev;
    dev->SetDataFormat(&c_dfDIJoystick2);
    DIPROPDWORD centre{};
    centre.diph.dwSize = sizeof centre;
    centre.diph.dwHeaderSize = sizeof centre.diph;
    centre.diph.dwHow = DIPH_DEVICE;
    centre.dwData = DIPROPAUTOCENTER_ON;
    dev->SetProperty(DIPROP_AUTOCENTER, &centre.diph);
  }
  ::InitializeCriticalSection(&g_joy.lock);
  g_joy.open = true;
  return 0;
}

void CloseJoysticks() {
  if (!g_joy.open) return;
  ReleaseAll();
  ::DeleteCriticalSection(&g_joy.lock);
  g_joy.open = false;
}

int JoystickCount() { return g_joy.open ? g_joy.count : 0; }

const JoyDeviceInfo* JoystickInfo(int device) {
  if (!g_joy.open || device < 0 || device >= g_joy.count) return nullptr;
  return &g_joy.info[device];
}

// A failed Poll leads to an acquire, and the next attempt polls again. For example, on an
// unacquired device attempt 0 fails and acquires, and attempt 1 reads the state. After three
// failed attempts it returns false and *state is untouched.
bool PollJoystick(int device, JoyState* state) {
  if (state == nullptr || !g_joy.open || device < 0 || device >= g_joy.count) return false;
  ::EnterCriticalSection(&g_joy.lock);
  IDirectInputDevice8A* dev = g_joy.devices[device].dev;
  DIJOYSTATE2 js{};
  bool read = false;
  for (int attempt = 0; attempt < kPollAttempts && !read; ++attempt) {
    if (FAILED(dev->Poll())) {
      // Not acquired yet, or the input was lost (the device was unplugged or taken): acquire
      // and try again.
      HRESULT hr = dev->Acquire();
      // Tries up to four more times while the input is still reported lost.
      for (int a = 1; a < kAcquireAttempts && hr == DIERR_INPUTLOST; ++a) hr = dev->Acquire();
      continue;
    }
    read = SUCCEEDED(dev->GetDeviceState(sizeof js, &js));
  }
  ::LeaveCriticalSection(&g_joy.lock);
  if (!read) return false;  // the caller keeps the last state
  // Built outside the lock from the local copy of the device state.
  JoyState s{};
  s.x = js.lX;
  s.y = js.lY;
  s.z = js.lZ;
  s.rx = js.lRx;
  s.ry = js.lRy;
  s.rz = js.lRz;
  s.slider[0] = js.rglSlider[0];
  s.slider[1] = js.rglSlider[1];
  for (int h = 0; h < 4; ++h) s.pov[h] = Pov(js.rgdwPOV[h]);
  // Copies as many bytes as s.buttons holds.
  std::memcpy(s.buttons, js.rgbButtons, sizeof s.buttons);
  *state = s;
  return true;
}

}  // namespace plat

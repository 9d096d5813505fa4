// KeyEvent: the control codes queued by the gauge's mouse areas, the pseudo-events the system
// sends to pages, and the page event function type.
#pragma once

#include <cstdint>

enum KeyEvent : int32_t {
  // Power knob and brightness (acted on by the worker itself).
  kKeyPower = 0,
  kKeyBrighter = 2,
  kKeyDimmer = 4,
  // Control codes (handed to the handler of the current DeviceState).
  kKeyRightOuterForward = 8,
  kKeyRightOuterBack = 16,
  kKeyRightInnerForward = 32,
  kKeyRightInnerBack = 64,
  kKeyEnt = 128,
  kKeyLeftInnerForward = 256,
  kKeyLeftInnerBack = 512,
  kKeyDirectTo = 1024,
  kKeyRightCursor = 2048,
  kKeyLeftOuterBack = 4096,
  kKeyLeftOuterForward = 8192,
  kKeyPullScan = 0x4000,
  kKeyClear = 0x8000,
  kKeyLeftCursor = 0x10000,
  kKeyMessage = 0x20000,
  // Pseudo-events.
  kEventEntryComplete = -11,  // self-test entry fields: is the entry complete?
  kEventInitialise = -10,
  kEventTick = -9,
  kEventChooserClosed = -8,
  kEventPowerOff = -7,        // also: database released
  kEventDirectToPassed = -6,
  kEventLeftByDirectSelection = -5,
  kEventBroughtIntoView = -4, // MSG page: open
  kEventMessageClose = -3,
  kEventUserWaypointCreated = -2
};

// Every control code that goes to a page (8 ... 0x20000) ORed together.
constexpr uint32_t kControlCodeMask = 8 | 16 | 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096 |
                                      8192 | 0x4000 | 0x8000 | 0x10000 | 0x20000;

// True for the fifteen control codes above (exactly one of their bits, nothing else).
constexpr bool IsControlCode(int32_t code) {
  return code > 0 && (static_cast<uint32_t>(code) & (static_cast<uint32_t>(code) - 1)) == 0 &&
         (static_cast<uint32_t>(code) & kControlCodeMask) != 0;
}

// A page's event function: takes a KeyEvent value, answers an integer (page-specific).
using PageHandler = int (*)(int code);

// KeyEvent: the control codes queued by the gauge's mouse areas and the pseudo-events the system
// sends to pages. Pages build their accepted-codes masks from these names (page_contract.h).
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
constexpr uint32_t kControlCodeMask =
    kKeyRightOuterForward | kKeyRightOuterBack | kKeyRightInnerForward | kKeyRightInnerBack |
    kKeyEnt | kKeyLeftInnerForward | kKeyLeftInnerBack | kKeyDirectTo | kKeyRightCursor |
    kKeyLeftOuterBack | kKeyLeftOuterForward | kKeyPullScan | kKeyClear | kKeyLeftCursor |
    kKeyMessage;

// The knobs as accepted-codes mask parts: both directions of one knob.
constexpr uint32_t kRightOuterKnob = kKeyRightOuterForward | kKeyRightOuterBack;
constexpr uint32_t kRightInnerKnob = kKeyRightInnerForward | kKeyRightInnerBack;
constexpr uint32_t kLeftOuterKnob = kKeyLeftOuterForward | kKeyLeftOuterBack;
constexpr uint32_t kLeftInnerKnob = kKeyLeftInnerForward | kKeyLeftInnerBack;

// True for the fifteen control codes above (exactly one of their bits, nothing else).
constexpr bool IsControlCode(int32_t code) {
  return code > 0 && (static_cast<uint32_t>(code) & (static_cast<uint32_t>(code) - 1)) == 0 &&
         (static_cast<uint32_t>(code) & kControlCodeMask) != 0;
}


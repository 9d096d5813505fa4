// The trainer's keyboard flying: what each key does to the simple aircraft and to the run.
//
//   Left / Right      heading 1 degree left / right (with Shift 10); the track follows
//   Up / Down         ground speed +10 / -10 knots (0..600)
//   Page Up / Down    altitude +100 / -100 feet (with Shift 1000; 0..45000); the aircraft is on
//                     the ground at 0 feet
//   Ctrl+P            pause (the aircraft stops moving; the navigator keeps running)
//   Ctrl+1, 2, 3      time x1, x4, x16
//   Ctrl+A            the menu entry "ORVANT AP Toggle" (autopilot coupling on / off)
//   Ctrl+H            the menu entry "ORVANT Hide/Show"
//   Ctrl+F            the menu entry "ORVANT AFP->FPL0"
//   Ctrl+E            the panel's power signal for the navigator (the bridge's "XXXXX")
// (letters and digits without Ctrl type into the navigator's ident: ident_typing.h)
//   F12               a screenshot with the screen text beside it
// Pure functions over plain state; the frame loop applies the results. Any thread.
#pragma once

#include <cstdint>

#include "aircraft_model.h"

namespace trainer {

enum class TrainerKey {
  None, Left, Right, Up, Down, PageUp, PageDown, Pause, TimeX1, TimeX4, TimeX16, ApToggle,
  HideShow, ImportPlan, Power, Screenshot, Quit
};

// What a key asks of the frame loop besides changing the aircraft.
enum class KeyAction { None, MenuApToggle, MenuHideShow, MenuImportPlan, TogglePower,
                       Screenshot, Quit };

struct RunState {
  bool paused = false;
  int time_factor = 1;      // 1, 4 or 16
  bool ap_coupled = false;  // follows the menu entry "ORVANT AP Toggle"
  bool panel_power = true;  // the bridge's power signal "XXXXX"
};

constexpr double kMaxGroundSpeedKt = 600;
constexpr double kMaxAltitudeFt = 45000;

// Applies key (shift: the bigger step) to the aircraft and the run state; answers what else
// the frame loop must do. A turn by hand ends a commanded autopilot heading's pull only while
// the coupling is off; with it on the autopilot turns the aircraft back.
KeyAction ApplyKey(TrainerKey key, bool shift, host::Aircraft* aircraft, RunState* run);

// Virtual milliseconds one 50 ms frame of the window stands for.
uint64_t VirtualMsPerFrame(const RunState& run, uint64_t frame_ms);

}  // namespace trainer

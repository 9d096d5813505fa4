/*
 * Turns trainer keys into changes of the aircraft and of the run state, then tells the frame loop
 * what else to do. Motion, pause, time factor, coupling and power flags change here. Menu entries,
 * the power variable, screenshots and quitting are only returned for the caller to carry out.
 */
#include "flight_controls.h"

#include <algorithm>

namespace trainer {
namespace {

void Turn(host::Aircraft* a, double by) {
  a->heading_deg = host::Normalize360(a->heading_deg + by);
  a->track_deg = a->heading_deg;  // no wind: the aircraft goes where it points
}

void Climb(host::Aircraft* a, double by) {
  // Altitude stays within 0..45000 feet and the aircraft counts as on the ground exactly at 0;
  // from 50 feet, a 100-foot descent clamps to 0 and lands it.
  a->altitude_ft = std::clamp(a->altitude_ft + by, 0.0, kMaxAltitudeFt);
  a->on_ground = a->altitude_ft <= 0;
}

}  // namespace

KeyAction ApplyKey(TrainerKey key, bool shift, host::Aircraft* aircraft, RunState* run) {
  // Shift picks the bigger step, 10 degrees and 1000 feet instead of 1 and 100; the speed step is
  // 10 knots either way.
  double turn = shift ? 10 : 1;
  double climb = shift ? 1000 : 100;
  switch (key) {
    case TrainerKey::Left: Turn(aircraft, -turn); return KeyAction::None;
    case TrainerKey::Right: Turn(aircraft, turn); return KeyAction::None;
    case TrainerKey::Up:
      aircraft->ground_speed_kt = std::min(aircraft->ground_speed_kt + 10, kMaxGroundSpeedKt);
      return KeyAction::None;
    case TrainerKey::Down:
      aircraft->ground_speed_kt = std::max(aircraft->ground_speed_kt - 10, 0.0);
      return KeyAction::None;
    case TrainerKey::PageUp: Climb(aircraft, climb); return KeyAction::None;
    case TrainerKey::PageDown: Climb(aircraft, -climb); return KeyAction::None;
    case TrainerKey::Pause: run->paused = !run->paused; return KeyAction::None;
    case TrainerKey::TimeX1: run->time_factor = 1; return KeyAction::None;
    case TrainerKey::TimeX4: run->time_factor = 4; return KeyAction::None;
    case TrainerKey::TimeX16: run->time_factor = 16; return KeyAction::None;
    case TrainerKey::ApToggle:
      run->ap_coupled = !run->ap_coupled;
      aircraft->follow_autopilot = run->ap_coupled;
      // A heading commanded before the coupling went off must not pull the aircraft later.
      if (!run->ap_coupled) aircraft->have_autopilot_heading = false;
      return KeyAction::MenuApToggle;
    case TrainerKey::HideShow: return KeyAction::MenuHideShow;
    case TrainerKey::ImportPlan: return KeyAction::MenuImportPlan;
    // Only the flag flips here; the frame loop writes the new value to the bridge's power
    // variable.
    case TrainerKey::Power: run->panel_power = !run->panel_power; return KeyAction::TogglePower;
    case TrainerKey::Screenshot: return KeyAction::Screenshot;
    case TrainerKey::Quit: return KeyAction::Quit;
    case TrainerKey::None: break;
  }
  return KeyAction::None;
}

uint64_t VirtualMsPerFrame(const RunState& run, uint64_t frame_ms) {
  // A time factor below 1 counts as 1, so a frame never stands for zero time; a 50 ms frame at x16
  // stands for 800 virtual ms.
  return frame_ms * static_cast<uint64_t>(std::max(run.time_factor, 1));
}

}  // namespace trainer

/*
 * Turns one update's simulator inputs and device readings into key events for the sink.
 * RunPadUpdate wraps its arguments in a Run and calls the stages in order: shape the bound axis
 * channels, rebuild the button tables, derive each key's pressed flag, then send the axis,
 * tick-paced and remaining key events. Between calls PadRunState keeps the brake ramps, the view
 * hold and the last tick, and the tables keep channel outputs and the edge keys' previous flags.
 */
#include "pad_update.h"

#include <cmath>

#include "pad_events.h"
#include "platform/fpu_precision.h"
#include "shaping.h"

namespace padio {
namespace {

constexpr double kHalfDeflection = 8192.0;   // differential-brake and BRAKES rudder threshold
// On each simulator tick the ramp drops by this step and stops at the floor: from 0 it reads -910,
// -1820 and, after 18 ticks, -16380, then -16384.
constexpr double kBrakeRampStep = 910.0;
constexpr double kBrakeRampFloor = -16384.0;
constexpr double kThrottleIdleLimit = 16383.0;
constexpr double kReverseBase = 16384.0;
constexpr double kReverseMarginUnit = 0.02;
constexpr double kFlapAxisOffset = 16384.0;
constexpr int32_t kFlapAxisSpan = 32768;
constexpr double kFlapHalfWindow = 0.4;
constexpr double kTrimPercentScale = 163.84;
constexpr double kCowlStep = 125.0;
constexpr double kNoseSteeringFloor = -5.0;
constexpr int32_t kViewHoldUpdates = 2;

struct Run {
  PadTables* t;
  PadRunState* s;
  const SimInputs& in;
  const DeviceInputs& dev;
  EventSink sink;
  void* context;
  bool tick_changed;

  void Send(uint32_t event, double value) const { sink(context, event, EventValue(value)); }
  AxisChannel& Ch(int n) const { return t->channels[n]; }
  KeyFunction& Key(int k) const { return t->keys[k]; }
  bool Pressed(int k) const { return t->keys[k].pressed != 0; }
  // Edge-triggered: pressed now and not at the previous examination.
  bool Edge(int k) const {
    KeyFunction& f = t->keys[k];
    // previous is written only here, so an edge key examined twice in one update reports its press
    // on the first call only.
    const bool rising = f.pressed > f.previous;
    f.previous = f.pressed;
    return rising;
  }
};

// A device must lie within both this update's count and the array, and an axis within both that
// device's axis count and the array; a device that disappears unbinds its channels until it
// returns.
bool ChannelAssigned(const AxisChannel& ch, const DeviceInputs& dev) {
  return ch.device >= 0 && ch.device < dev.count && ch.device < kMaxDevices && ch.axis >= 0 &&
         ch.axis < dev.device[ch.device].axis_count && ch.axis < kMaxAxesPerDevice;
}

void ShapeChannels(const Run& r) {
  for (int n = 1; n <= kChannelCount; ++n) {
    AxisChannel& ch = r.Ch(n);
    // Unbound channels skip ShapeAxis and keep their last output, which every sender ignores
    // because it tests assigned first.
    ch.assigned = ChannelAssigned(ch, r.dev) ? 1 : 0;
    if (ch.assigned) ShapeAxis(&ch, r.dev.device[ch.device].axis[ch.axis]);
  }
}

void RebuildButtons(const Run& r) {
  const int n = r.dev.count < kMaxDevices ? r.dev.count : kMaxDevices;
  for (int d = 0; d < n; ++d) {
    const DeviceReading& dr = r.dev.device[d];
    RebuildButtonTable(&r.s->buttons[d], dr.button, dr.button_count, dr.hat, dr.hat_count);
  }
}

void BuildPressed(const Run& r) {
  for (int k = 1; k <= kKeyFunctionCount; ++k) {
    KeyFunction& f = r.Key(k);
    // button holds either a button number or a hat code (200 + 10 h + d); any value below
    // kButtonStates indexes the device's table directly, and an unbound key reads as released.
    const bool bound = f.device >= 0 && f.device < r.dev.count && f.device < kMaxDevices &&
                       f.button >= 0 && f.button < kButtonStates;
    f.pressed = bound ? r.s->buttons[f.device].state[f.button] : 0;
  }
}

void SendIfAssigned(const Run& r, int n, uint32_t event, double sign) {
  if (r.Ch(n).assigned) r.Send(event, sign * r.Ch(n).output);
}

void SendThrottles(const Run& r) {
  static const uint32_t kSet[4] = {kEvThrottle1Set, kEvThrottle2Set, kEvThrottle3Set,
                                   kEvThrottle4Set};
  static const uint32_t kReverse[4] = {kEvThrottle1Reverse, kEvThrottle2Reverse,
                                       kEvThrottle3Reverse, kEvThrottle4Reverse};
  for (int e = 0; e < 4; ++e) {
    const AxisChannel& ch = r.Ch(kThrottle1 + e);
    // A throttle's set event carries the negated output and goes out only below 16383; all four
    // set events precede any reverse event.
    if (ch.assigned && ch.output < kThrottleIdleLimit) r.Send(kSet[e], -ch.output);
  }
  // With the default margin 5, reverse_from = (1 + 5 x 0.02) x 16384 = 18022.4, and reverse is
  // sent only when reverse_on is exactly 1.
  const double reverse_from =
      (1.0 + r.t->globals.reverse_margin * kReverseMarginUnit) * kReverseBase;
  for (int e = 0; e < 4; ++e) {
    const AxisChannel& ch = r.Ch(kThrottle1 + e);
    if (ch.assigned && r.t->globals.reverse_on == 1 && ch.output > reverse_from)
      r.Send(kReverse[e], 0);
  }
}

void SendDifferentialBrakes(const Run& r) {
  const AxisChannel& diff = r.Ch(kDiffBrakes);
  if (!diff.assigned) return;
  const double b = -diff.output;
  const AxisChannel& rudder = r.Ch(kRudder);
  if (!rudder.assigned) {
    r.Send(kEvLeftBrakeSet, b);
    r.Send(kEvRightBrakeSet, b);
    return;
  }
  const double rr = rudder.output, s = rudder.sensitivity;
  PadRunState* st = r.s;
  // A positive rudder past the scaled half deflection gives the left wheel the brake value while
  // the right ramp steps down once per simulator tick; a negative rudder mirrors this.
  if (rr > kHalfDeflection * s) {
    r.Send(kEvLeftBrakeSet, b);
    if (r.tick_changed) {
      st->ramp_right = std::fmax(st->ramp_right - kBrakeRampStep, kBrakeRampFloor);
      r.Send(kEvRightBrakeSet, st->ramp_right);
    }
  } else if (rr < -kHalfDeflection * s) {
    if (r.tick_changed) {
      st->ramp_left = std::fmax(st->ramp_left - kBrakeRampStep, kBrakeRampFloor);
      r.Send(kEvLeftBrakeSet, st->ramp_left);
    }
    r.Send(kEvRightBrakeSet, b);
  } else if (s * rr <= kHalfDeflection) {
    r.Send(kEvLeftBrakeSet, b);
    r.Send(kEvRightBrakeSet, b);
    st->ramp_left = b;
    st->ramp_right = b;
  }
}

void SendFlaps(const Run& r) {
  const AxisChannel& ch = r.Ch(kFlapsHandle);
  const int32_t n = r.in.flap_positions;
  if (!ch.assigned || n <= 0) return;
  // With 4 positions, step = 8192. At position 1 with output 0, a = 16384 exceeds (1 + 0.4) x 8192
  // = 11468.8, so an increment goes out each update. At position 2, (2 + 0.4) x 8192 = 19660.8
  // stops it.
  const int32_t step = kFlapAxisSpan / n;
  const double a = ch.output + kFlapAxisOffset;
  const double f = r.in.flap_position;
  if ((f + kFlapHalfWindow) * step < a) r.Send(kEvFlapsIncr, 0);
  if ((f - kFlapHalfWindow) * step > a) r.Send(kEvFlapsDecr, 0);
}

void SendChannels(const Run& r) {
  SendIfAssigned(r, kElevator, kEvElevatorSet, 1);
  SendIfAssigned(r, kAilerons, kEvAileronSet, 1);
  if (r.Ch(kRudder).assigned) {
    const bool nose_wheel =
        r.in.steering_a == 1 && r.in.on_ground == 1 && r.in.steering_c > kNoseSteeringFloor;
    // With the default nose_share of 20, a rudder output of 10000 is sent as 2000.
    const double k = nose_wheel ? r.t->globals.nose_share / 100.0 : 1.0;
    r.Send(kEvRudderSet, r.Ch(kRudder).output * k);
  }
  SendThrottles(r);
  SendIfAssigned(r, kSpoiler, kEvSpoilerSet, 1);
  SendIfAssigned(r, kLeftBrake, kEvLeftBrakeSet, -1);
  SendIfAssigned(r, kRightBrake, kEvRightBrakeSet, -1);
  SendDifferentialBrakes(r);
  static const uint32_t kProps[4] = {kEvProp1Set, kEvProp2Set, kEvProp3Set, kEvProp4Set};
  static const uint32_t kMixtures[4] = {kEvMixture1Set, kEvMixture2Set, kEvMixture3Set,
                                        kEvMixture4Set};
  for (int e = 0; e < 4; ++e) SendIfAssigned(r, kPropeller1 + e, kProps[e], -1);
  for (int e = 0; e < 4; ++e) SendIfAssigned(r, kMixture1 + e, kMixtures[e], -1);
  if (r.in.trim_inhibit_a == 0 && r.in.trim_inhibit_b == 0)
    SendIfAssigned(r, kElevatorTrim, kEvElevatorTrimSet, 1);
  SendFlaps(r);
}

void SendTickKeys(const Run& r) {
  if (!r.tick_changed) return;
  const bool trim_free = !r.Ch(kElevatorTrim).assigned && r.in.trim_inhibit_a == 0 &&
                         r.in.trim_inhibit_b == 0;
  // 50 percent gives 8192, so trim up with the default step of 25 sends 8217; holding both keys
  // sends both events.
  const double trim = r.in.trim_percent * kTrimPercentScale;
  const double step = r.t->globals.trim_step;
  if (trim_free && r.Pressed(kTrimUp)) r.Send(kEvTrimPositionSet, trim + step);
  if (trim_free && r.Pressed(kTrimDown)) r.Send(kEvTrimPositionSet, trim - step);
  if (r.Pressed(kAileronTrimLeft)) r.Send(kEvAileronTrimLeft, 0);
  if (r.Pressed(kAileronTrimRight)) r.Send(kEvAileronTrimRight, 0);
  if (r.Pressed(kRudderTrimLeft)) r.Send(kEvRudderTrimLeft, 0);
  if (r.Pressed(kRudderTrimRight)) r.Send(kEvRudderTrimRight, 0);
}

void SendBrakesKey(const Run& r) {
  if (!r.Pressed(kBrakes)) return;
  const AxisChannel& rudder = r.Ch(kRudder);
  if (!rudder.assigned) {
    r.Send(kEvBrakes, 0);
    return;
  }
  const double rr = rudder.output, s = rudder.sensitivity;
  // Same split as the differential brakes: a positive rudder past the scaled half deflection sends
  // the left brake and a negative one the right; otherwise, when rr is at most 8192, both are
  // sent.
  if (rr > kHalfDeflection * s) {
    r.Send(kEvBrakesLeft, 0);
  } else if (rr < -kHalfDeflection * s) {
    r.Send(kEvBrakesRight, 0);
  } else if (rr <= kHalfDeflection) {
    r.Send(kEvBrakesLeft, 0);
    r.Send(kEvBrakesRight, 0);
  }
}

void SendViews(const Run& r) {
  static const uint32_t kViews[8] = {kEvViewForward,   kEvViewForwardRight, kEvViewRight,
                                     kEvViewRearRight, kEvViewRear,         kEvViewRearLeft,
                                     kEvViewLeft,      kEvViewForwardLeft};
  for (int v = 0; v < 8; ++v) {
    if (r.Pressed(kLookForward + v)) {
      // Only the first pressed view in enum order is sent. Each press restarts the hold, so after
      // release the count goes 2, 1, then 0 with kEvViewReset.
      r.s->view_hold = kViewHoldUpdates;
      r.Send(kViews[v], 0);
      return;
    }
  }
  if (r.s->view_hold > 0 && --r.s->view_hold == 0) r.Send(kEvViewReset, 0);
}

void SendHeldKeys(const Run& r) {
  const GlobalSettings& g = r.t->globals;
  if (r.Pressed(kApOff)) r.Send(kEvApOff, 0);
  if (r.Pressed(kAtOff)) {
    r.Send(kEvAtOffA, 0);
    r.Send(kEvAtOffB, 0);
  }
  SendBrakesKey(r);
  if (r.Pressed(kBrakeLeft)) r.Send(kEvBrakesLeft, 0);
  if (r.Pressed(kBrakeRight)) r.Send(kEvBrakesRight, 0);
  SendViews(r);
  if (r.Edge(kSpoilers)) r.Send(kEvSpoilersToggle, 0);
  if (r.Pressed(kReverse)) {
    r.Send(kEvThrottle1Reverse, 0);
    r.Send(kEvThrottle2Reverse, 0);
    r.Send(kEvThrottle3Reverse, 0);
    r.Send(kEvThrottle4Reverse, 0);
  }
  if (r.Edge(kFlapsUp)) r.Send(kEvFlapsDecr, 0);
  if (r.Edge(kFlapsDown)) r.Send(kEvFlapsIncr, 0);
  if (r.Edge(kGearUp)) r.Send(kEvGearUp, 0);
  if (r.Edge(kGearDown)) r.Send(kEvGearDown, 0);
  if (r.Edge(kGearToggle)) r.Send(kEvGearToggle, 0);
  static const uint32_t kCowls[4] = {kEvCowl1Set, kEvCowl2Set, kEvCowl3Set, kEvCowl4Set};
  if (r.Pressed(kCowlFlapsOpen))
    for (uint32_t e : kCowls) r.Send(e, r.in.cowl_position + kCowlStep);
  if (r.Pressed(kCowlFlapsClose))
    for (uint32_t e : kCowls) r.Send(e, r.in.cowl_position - kCowlStep);
  if (r.Edge(kLandingLightsToggle)) r.Send(kEvLandingLightsToggle, 0);
  // kPropPitchIncr sends position minus prop_step and kPropPitchDecr adds it: with 150, position
  // 8192 gives 8042 and 8342.
  if (r.Pressed(kPropPitchIncr)) r.Send(kEvPropPitchSet, r.in.prop_position - g.prop_step);
  if (r.Pressed(kPropPitchDecr)) r.Send(kEvPropPitchSet, r.in.prop_position + g.prop_step);
}

}  // namespace

// Bounds are checked before the cast, which is undefined outside the int32 range: 2.9 gives 2,
// -2.9 gives -2 and 3e9 gives INT32_MAX.
int32_t EventValue(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);  // toward zero
}

void ResetRunState(PadRunState* s) {
  *s = PadRunState{};
  for (ButtonTable& b : s->buttons) ClearButtonTable(&b);
}

void RunPadUpdate(PadTables* t, PadRunState* s, const SimInputs& in, const DeviceInputs& dev,
                  EventSink sink, void* context) {
  // The simulator's thread may run its x87 unit at 24 bits: the shaping chain computes at 53,
  // so every axis value and event is the same whatever the caller's precision.
  plat::ScopedFpuPrecision precision;
  // tick_changed compares against the previous call's tick, so after a reset any nonzero tick
  // counts as a change; previous_tick is stored last, so every stage sees the same answer.
  const Run r{t, s, in, dev, sink, context, in.tick != s->previous_tick};
  ShapeChannels(r);
  RebuildButtons(r);
  BuildPressed(r);
  SendChannels(r);
  SendTickKeys(r);
  SendHeldKeys(r);
  s->previous_tick = in.tick;
}

}  // namespace padio

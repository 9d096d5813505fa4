/*
 * Turns each click on the configuration screen into a change of the shown channel or key function,
 * of that entry's binding and tuning in the tables, or of the save and load flags, and counts the
 * screen's timers down once per update. Indexes and bindings wrap around their ends, while tuned
 * values stop at theirs. Saving takes two steps: a right click arms it for kSaveArmedUpdates
 * updates, and only a left click while armed raises save_pending; TickScreen relocks when the
 * timer runs out.
 */
#include "config_screen.h"

#include <cmath>

#include "button_ids.h"
#include "platform/fpu_precision.h"

namespace padio {
namespace {

constexpr int kKeyBigStep = 10;

// Wraps to the other end rather than taking a remainder: with 1..31, 32 gives 1 and 0 gives 31,
// and a key at 25 stepped by 10 gives 1, not 4. An empty range (hi below lo) answers lo.
int Wrap(int v, int lo, int hi) {
  if (hi < lo) return lo;
  if (v > hi) return lo;
  if (v < lo) return hi;
  return v;
}

// Steps a tuned value and holds it to its range; the result is rounded to the step's grid so
// that repeated steps do not drift (0.1 + 0.01 x 90 stays 1.0).
double Step(double v, double step, double lo, double hi) {
  // Example: 0.1 stepped by 0.01 gives round(11) x 0.01 = 0.11. A negative step uses its magnitude
  // for the grid, so the sign only sets the direction.
  double r = std::round((v + step) / std::fabs(step)) * std::fabs(step);
  return r < lo ? lo : (r > hi ? hi : r);
}

// Axis count of a bound device. The unbound -1, a device beyond those found, or one beyond
// DeviceShape's 16 slots gives 0.
int AxesOf(const DeviceShape& dev, int device) {
  return device >= 0 && device < dev.count && device < 16 ? dev.axes[device] : 0;
}

}  // namespace

void ApplyScreenAction(ScreenState* s, PadTables* t, const DeviceShape& dev, ScreenAction a,
                       Click click) {
  plat::ScopedFpuPrecision precision;  // values step on their grid at 53 bits on any thread
  // Both entries come from the wrapped index (counted from 1) before the switch, so a stray
  // s->channel or s->key still names a valid entry. The channel and key cases change only the
  // index.
  AxisChannel& ch = t->channels[Wrap(s->channel, 1, kChannelCount)];
  KeyFunction& kf = t->keys[Wrap(s->key, 1, kKeyFunctionCount)];
  // Highest device id, capped at 16 slots, so the device arrows cycle -1 (unbound), 0 .. last.
  // With three devices that is -1, 0, 1, 2, -1. With none, last is -1 and the binding stays -1.
  const int last_device = (dev.count < 16 ? dev.count : 16) - 1;
  switch (a) {
    case ScreenAction::kChannelUp: s->channel = Wrap(s->channel + 1, 1, kChannelCount); break;
    case ScreenAction::kChannelDown: s->channel = Wrap(s->channel - 1, 1, kChannelCount); break;
    case ScreenAction::kChannelDeviceUp: ch.device = Wrap(ch.device + 1, -1, last_device); break;
    case ScreenAction::kChannelDeviceDown:
      ch.device = Wrap(ch.device - 1, -1, last_device);
      break;
    case ScreenAction::kAxisUp:
    case ScreenAction::kAxisDown: {
      const int axes = AxesOf(dev, ch.device);
      // Without axes the axis falls to 0.
      ch.axis = axes > 0 ? Wrap(ch.axis + (a == ScreenAction::kAxisUp ? 1 : -1), 0, axes - 1) : 0;
      break;
    }
    // Any value other than 1 becomes 1.
    case ScreenAction::kToggleReverse: ch.reverse = ch.reverse == 1 ? -1 : 1; break;
    case ScreenAction::kSensitivityUp:
    case ScreenAction::kSensitivityDown:
      ch.sensitivity = Step(ch.sensitivity,
                            a == ScreenAction::kSensitivityUp ? kSensitivityStep : -kSensitivityStep,
                            kSensitivityMin, kSensitivityMax);
      break;
    case ScreenAction::kCentringUp:
    case ScreenAction::kCentringDown:
      ch.centring = Step(ch.centring,
                         a == ScreenAction::kCentringUp ? kCentringStep : -kCentringStep,
                         kCentringMin, kCentringMax);
      break;
    case ScreenAction::kFilterUp:
    case ScreenAction::kFilterDown:
      ch.filter = Step(ch.filter, a == ScreenAction::kFilterUp ? kFilterStep : -kFilterStep,
                       kFilterMin, kFilterMax);
      break;
    case ScreenAction::kNonlinearityUp:
    case ScreenAction::kNonlinearityDown:
      ch.nonlinearity = Step(
          ch.nonlinearity,
          a == ScreenAction::kNonlinearityUp ? kNonlinearityStep : -kNonlinearityStep,
          kNonlinearityMin, kNonlinearityMax);
      break;
    case ScreenAction::kSave:
      // A left click only raises save_pending, and only while armed. A right click toggles the
      // lock, either arming it with a fresh timer or relocking at once.
      if (click == Click::kLeft) {
        if (!s->save_locked) s->save_pending = 1;
      } else if (s->save_locked) {
        s->save_locked = 0;
        s->lock_timer = kSaveArmedUpdates;
      } else {
        s->save_locked = 1;
        s->lock_timer = 0;
      }
      break;
    case ScreenAction::kLoad: s->load_pending = 1; break;
    case ScreenAction::kKeyUp:
    case ScreenAction::kKeyDown: {
      // A right click moves ten keys at a time.
      const int step = (click == Click::kRight ? kKeyBigStep : 1) *
                       (a == ScreenAction::kKeyUp ? 1 : -1);
      s->key = Wrap(s->key + step, 1, kKeyFunctionCount);
      break;
    }
    case ScreenAction::kKeyDeviceUp: kf.device = Wrap(kf.device + 1, -1, last_device); break;
    case ScreenAction::kKeyDeviceDown: kf.device = Wrap(kf.device - 1, -1, last_device); break;
    case ScreenAction::kButtonNext:
    case ScreenAction::kButtonPrevious: {
      // An unbound or unknown device offers no buttons or hats, so the id steps against zero
      // counts.
      const bool have = kf.device >= 0 && kf.device < dev.count && kf.device < 16;
      const int b = have ? dev.buttons[kf.device] : 0, h = have ? dev.hats[kf.device] : 0;
      kf.button = a == ScreenAction::kButtonNext ? NextButtonId(kf.button, b, h)
                                                 : PreviousButtonId(kf.button, b, h);
      break;
    }
  }
}

void TickScreen(ScreenState* s) {
  // Relocks only when a running arming timer reaches zero. A timer already at 0 leaves the lock as
  // it is.
  if (s->lock_timer > 0 && --s->lock_timer == 0) s->save_locked = 1;
  if (s->save_lamp > 0) --s->save_lamp;
  if (s->load_lamp > 0) --s->load_lamp;
}

}  // namespace padio

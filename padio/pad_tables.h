// The joystick module's binding tables: 21 axis channels, 31 key functions and the global
// settings, as the configuration screen edits them and the per-aircraft file stores them.
// Simulator's thread only (gauge callbacks and the configuration screen's mouse handlers).
#pragma once

#include <cstdint>

namespace padio {

constexpr int kChannelCount = 21;
constexpr int kKeyFunctionCount = 31;
constexpr int kNoDevice = -1;

// Axis channels, numbered from 1 as on the configuration screen and in the file.
enum Channel : int {
  kElevator = 1, kAilerons, kRudder, kThrottle1, kThrottle2, kThrottle3, kThrottle4, kSpoiler,
  kLeftBrake, kRightBrake, kDiffBrakes, kPropeller1, kPropeller2, kPropeller3, kPropeller4,
  kMixture1, kMixture2, kMixture3, kMixture4, kElevatorTrim, kFlapsHandle
};

// Key functions, numbered from 1.
enum KeyFn : int {
  kTrimUp = 1, kTrimDown, kAileronTrimLeft, kAileronTrimRight, kApOff, kAtOff, kBrakes,
  kBrakeLeft, kBrakeRight, kLookForward, kLookForwardRight, kLookRight, kLookBackRight,
  kLookBack, kLookBackLeft, kLookLeft, kLookForwardLeft, kSpoilers, kReverse, kRudderTrimLeft,
  kRudderTrimRight, kFlapsUp, kFlapsDown, kGearUp, kGearDown, kGearToggle, kCowlFlapsOpen,
  kCowlFlapsClose, kLandingLightsToggle, kPropPitchIncr, kPropPitchDecr
};

// Ranges of the tunable values (the configuration screen's steps and the file's clamps).
constexpr double kSensitivityMin = 0.1, kSensitivityMax = 2.0, kSensitivityStep = 0.01;
constexpr double kCentringMin = -0.9, kCentringMax = 0.9, kCentringStep = 0.01;
constexpr double kFilterMin = 0, kFilterMax = 100, kFilterStep = 1;
constexpr double kNonlinearityMin = 1.0, kNonlinearityMax = 2.5, kNonlinearityStep = 0.02;

struct AxisChannel {
  // Binding and tuning (configuration screen, file).
  int32_t device = kNoDevice;
  int32_t axis = 0;
  int32_t reverse = 1;  // +1 or -1
  double sensitivity = 1.0;
  double centring = 0.0;
  double filter = 0.0;
  double nonlinearity = 1.0;
  // Run state (every update).
  int32_t assigned = 0;
  double raw = 0;       // last reversed input
  double smoothed = 0;  // filter memory
  double output = 0;    // last result, -21300 .. +21300
};

struct KeyFunction {
  int32_t device = kNoDevice;
  int32_t button = 0;  // 0..127 a button, 200 + 10 h + d direction d of hat h
  int32_t pressed = 0;
  int32_t previous = 0;  // pressed at the previous examination (edge-triggered functions)
};

struct GlobalSettings {
  int32_t trim_step = 25;      // "elev_trim_delta"
  int32_t nose_share = 20;     // "nose_gear_perc"
  int32_t prop_step = 150;     // "prop_delta"
  int32_t reverse_on = 0;      // "throttle_revers_on"
  int32_t reverse_margin = 5;  // "throttle_revers_perc"
};

struct PadTables {
  AxisChannel channels[kChannelCount + 1];   // [1..21]; [0] unused
  KeyFunction keys[kKeyFunctionCount + 1];   // [1..31]; [0] unused
  GlobalSettings globals;
};

// Names shown on the configuration screen (index 1..21 and 1..31; "" outside).
const char* ChannelName(int channel);
const char* KeyFunctionName(int key);

}  // namespace padio

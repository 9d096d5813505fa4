/*
 * Holds the screen names of the axis channels and key functions, indexed from 1 to match the
 * Channel and KeyFn numbering, with an empty slot 0 in each table.
 */
#include "pad_tables.h"

namespace padio {
namespace {

// The order must follow the Channel enum, so index 4, "THROTTLE 1", is kThrottle1 and the last
// entry is kFlapsHandle.
const char* const kChannelNames[kChannelCount + 1] = {
    "",           "ELEVATOR",   "AILERONS",    "RUDDER",      "THROTTLE 1",    "THROTTLE 2",
    "THROTTLE 3", "THROTTLE 4", "SPOILER",     "LEFT_BRAKE",  "RIGHT_BRAKE",   "DIFF_BRAKES",
    "PROPELLER1", "PROPELLER2", "PROPELLER3",  "PROPELLER4",  "MIXTURE1",      "MIXTURE2",
    "MIXTURE3",   "MIXTURE4",   "ELEVATOR_TRIM", "FLAPS HANDLE"};

const char* const kKeyNames[kKeyFunctionCount + 1] = {
    "",
    "ELEVATOR TRIM UP",
    "ELEVATOR TRIM DOWN",
    "AILERONS TRIM LEFT",
    "AILERONS TRIM RIGHT",
    "AP OFF",
    "AT OFF",
    "BRAKES",
    "BRAKE LEFT",
    "BRAKE RIGHT",
    "LOOK FORWARD",
    "LOOK FORWARD RIGHT",
    "LOOK RIGHT",
    "LOOK BACK RIGHT",
    "LOOK BACK",
    "LOOK BACK LEFT",
    "LOOK LEFT",
    "LOOK FORWARD LEFT",
    "SPOILERS",
    "REVERS",
    "RUDDER_TRIM_LEFT",
    "RUDDER_TRIM_RIGHT",
    "FLAPS UP",
    "FLAPS_DOWN",
    "GEAR_UP",
    "GEAR_DOWN",
    "GEAR_TOGGLE",
    "COWL_FLAPS_OPEN",
    "COWL_FLAPS_CLOSE",
    "LANDING_LIGHTS_TOGGLE",
    "PROP_PITCH_SET_INCR",
    "PROP_PITCH_SET_DECR"};

}  // namespace

// Any number outside 1..21, including 0 and negatives, gives "" instead of indexing the table.
const char* ChannelName(int channel) {
  return channel >= 1 && channel <= kChannelCount ? kChannelNames[channel] : "";
}

const char* KeyFunctionName(int key) {
  return key >= 1 && key <= kKeyFunctionCount ? kKeyNames[key] : "";
}

}  // namespace padio

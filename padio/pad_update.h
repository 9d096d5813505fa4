// One update of the processing gauge "JoySYS": every assigned axis channel through the shaping
// chain and out as an axis-set key event, the key functions from buttons and hat directions,
// differential brakes, flaps stepping, trims and views pacing themselves on the simulator's
// tick. Pure on plain structures: the simulator inputs and device readings come in, the key
// events go out through a sink, so the whole chain runs natively in tests.
// Simulator's thread only; no allocation.
#pragma once

#include <cstdint>

#include "button_ids.h"
#include "pad_tables.h"

namespace padio {

constexpr int kMaxDevices = 16;
constexpr int kMaxAxesPerDevice = 16;

// What the simulator reports at the start of an update (its variable numbers in comments).
struct SimInputs {
  double trim_percent = 0;       // aircraft variable 83, percent
  int32_t flap_positions = 0;    // aircraft variable 93
  int32_t flap_position = 0;     // aircraft variable 95
  int32_t tick = 0;              // token 1
  int32_t trim_inhibit_a = 0;    // token 108
  int32_t trim_inhibit_b = 0;    // token 111
  int32_t steering_a = 0;        // token 14
  int32_t on_ground = 0;         // token 60
  double steering_c = 0;         // token 77
  double cowl_position = 0;      // token 362 x 16384
  double prop_position = 0;      // token 559 x 16384
};

// The joysticks as read this update.
struct DeviceReading {
  int axis_count, button_count, hat_count;
  int32_t axis[kMaxAxesPerDevice];
  int32_t button[kMaxButtons];  // 1 while pressed
  int32_t hat[kMaxHats];        // hundredths of a degree, -1 centred
};
struct DeviceInputs {
  int count = 0;
  DeviceReading device[kMaxDevices] = {};
};

// State kept between updates. Starts at 0 and is never reset (button tables: never read).
struct PadRunState {
  ButtonTable buttons[kMaxDevices];
  double ramp_left = 0, ramp_right = 0;  // differential brakes
  int32_t view_hold = 0;
  int32_t previous_tick = 0;
};
void ResetRunState(PadRunState* s);

// Receives each key event: event number and its 32-bit value.
using EventSink = void (*)(void* context, uint32_t event, int32_t value);

// Runs one update from the shaping on (the caller reads the inputs and polls the devices first,
// and serves a pending save or load afterwards).
void RunPadUpdate(PadTables* t, PadRunState* s, const SimInputs& in, const DeviceInputs& dev,
                  EventSink sink, void* context);

// Truncation toward zero of an event value; NaN gives 0, the rest is held to 32 bits.
int32_t EventValue(double v);

}  // namespace padio

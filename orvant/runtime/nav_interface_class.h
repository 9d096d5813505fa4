// The navigator's interface object as other gauge modules see it.
//
// `orvant` creates one NavInterface at module initialisation and registers its address under the
// name "ORVANTINTERFACE" (type 38, a pointer). Other modules (the navigation bridge, the host's
// inspection) find it by name and call it only through the two virtual functions below, so this
// declaration is the whole contract between the deliverables: keep the slot order of the virtual
// functions and the data layout unchanged.
//
// Slots (index: value, type, written by):
//   0 distance to the active waypoint, NM          double  navigator
//   1 bearing to the active waypoint, deg magnetic double  navigator
//   2 cross-track deviation, metres                 double  navigator
//   3 cross-track rate, knots                       double  navigator
//   4 readiness, 0 or 1                             int32   navigator
//   5 track angle error, degrees                    double  navigator
//   6 external power control (0: own knob alone)    int32   other gauges
//   7 power available (1: powered)                  int32   other gauges
//
// Threads: the navigator's worker writes slots 0-5 and reads 6-7; other gauges call get/set on
// the simulator's thread. Each access is one aligned 32-bit or 64-bit value, made without a lock.
//
// Self-contained on purpose (no include but <cstdint>): the bridge and the host include it.
#pragma once

#include <cstdint>

struct NavInterfaceSlot {
  int32_t valid;  // 1 when the value may be read
  int32_t pad_;   // keeps the value 8-aligned on every target
  union {
    double number;   // slots 0, 1, 2, 3, 5
    int32_t integer; // slots 4, 6, 7
  } value;
};

class NavInterface {
 public:
  // Copies the value of slot `index` to `out` (8 bytes of room: an int32 for slots 4, 6, 7, a
  // double for the others). Answers 0 when index > 7 or the slot is not valid, else 1.
  virtual int get(unsigned index, void* out);
  // Only slots 6 and 7 are writable: copies the int32 at `in`, leaves the valid flag, answers 1.
  // Any other index answers 0 and changes nothing.
  virtual int set(unsigned index, const void* in);

  NavInterfaceSlot slots[8];
};

// Slot numbers.
enum NavInterfaceIndex : unsigned {
  kNavDistance = 0,
  kNavBearing = 1,
  kNavCrossTrack = 2,
  kNavCrossTrackRate = 3,
  kNavReadiness = 4,
  kNavTrackAngleError = 5,
  kNavExternalPower = 6,
  kNavPowerAvailable = 7
};

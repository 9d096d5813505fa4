// The KeyEvent codes of the two concentric knobs, by the half of the knob clicked and the click
// kind. A right click works the outer ring, a left click and the wheel the inner knob; the right
// half steps forward, the left half backward (the wheel: up forward, down backward).
//
// Simulator's thread (mouse handlers); pure.
#pragma once

#include <cstdint>

#include "gauge_interface.h"

enum KnobHalf { kRightKnobLeftHalf, kRightKnobRightHalf, kLeftKnobLeftHalf, kLeftKnobRightHalf };

// The code to queue for a click of the given kinds (MOUSE_RIGHTSINGLE, MOUSE_LEFTSINGLE,
// MOUSE_WHEEL_UP, MOUSE_WHEEL_DOWN; the first of these found, in that order), or -1 when the
// flags hold none of them.
int32_t KnobCode(KnobHalf half, FLAGS32 flags);

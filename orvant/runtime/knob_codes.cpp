/*
 * Maps a knob half and a click kind to the KeyEvent code to queue, using one table row per half
 * and a fixed priority among the click flags.
 */
#include "runtime/knob_codes.h"

#include "core/key_event.h"

namespace {

struct KnobCodes {
  int32_t right_click, left_click, wheel_up, wheel_down;
};

// Indexed by KnobHalf.
constexpr KnobCodes kKnobCodes[] = {
    {kKeyRightOuterBack, kKeyRightInnerBack, kKeyRightInnerForward, kKeyRightInnerBack},
    {kKeyRightOuterForward, kKeyRightInnerForward, kKeyRightInnerForward, kKeyRightInnerBack},
    {kKeyLeftOuterBack, kKeyLeftInnerBack, kKeyLeftInnerForward, kKeyLeftInnerBack},
    {kKeyLeftOuterForward, kKeyLeftInnerForward, kKeyLeftInnerForward, kKeyLeftInnerBack},
};

}  // namespace

int32_t KnobCode(KnobHalf half, FLAGS32 flags) {
  // The range check keeps a value outside the enum from indexing past the four rows.
  if (half < kRightKnobLeftHalf || half > kLeftKnobRightHalf) return -1;
  const KnobCodes& k = kKnobCodes[half];
  // Flags are tested in order, so a right click combined with wheel up on the right knob's right
  // half gives kKeyRightOuterForward.
  if (flags & MOUSE_RIGHTSINGLE) return k.right_click;
  if (flags & MOUSE_LEFTSINGLE) return k.left_click;
  if (flags & MOUSE_WHEEL_UP) return k.wheel_up;
  if (flags & MOUSE_WHEEL_DOWN) return k.wheel_down;
  return -1;
}

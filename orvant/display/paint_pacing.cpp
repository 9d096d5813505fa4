/*
 * Unsigned subtraction keeps both interval checks right across tick wraparound, and a blink change
 * paints even within 200 ms.
 */
#include "display/paint_pacing.h"

bool PaintDue(RenderState* r, uint32_t now) {
  if (static_cast<uint32_t>(now - r->last_blink_tick) >= kBlinkIntervalMs) {
    r->blink_phase ^= 1;
    r->last_blink_tick = now;
  } else if (static_cast<uint32_t>(now - r->last_paint_tick) < kPaintIntervalMs) {
    return false;
  }
  r->last_paint_tick = now;
  return true;
}

#include "button_ids.h"

#include <cstring>

namespace padio {

bool IsHatId(int id, int* hat, int* direction) {
  if (id < kFirstHatId) return false;
  const int h = (id - kFirstHatId) / kHatIdStride, d = (id - kFirstHatId) % kHatIdStride;
  if (h >= kMaxHats || d >= kHatDirections) return false;
  if (hat) *hat = h;
  if (direction) *direction = d;
  return true;
}

void ClearButtonTable(ButtonTable* t) {
  std::memset(t->state, 0, sizeof t->state);
  for (int32_t& h : t->previous_hat) h = kHatNeverRead;
}

void RebuildButtonTable(ButtonTable* t, const int32_t* buttons, int button_count,
                        const int32_t* hats, int hat_count) {
  if (button_count > kMaxButtons) button_count = kMaxButtons;
  if (hat_count > kMaxHats) hat_count = kMaxHats;
  for (int b = 0; b < kMaxButtons; ++b) t->state[b] = b < button_count && buttons[b] ? 1 : 0;
  for (int h = 0; h < hat_count; ++h) {
    const int32_t v = hats[h];
    if (v == t->previous_hat[h]) continue;
    t->previous_hat[h] = v;
    uint8_t* dirs = &t->state[HatButtonId(h, 0)];
    std::memset(dirs, 0, kHatDirections);
    // Anything but a reading within the circle counts as centred.
    if (v >= 0 && v < kHatDirections * kHatDirectionUnit) dirs[v / kHatDirectionUnit] = 1;
  }
}

int NextButtonId(int id, int buttons, int hats) {
  const int last_hat_id = kHatIdStride * hats + (kFirstHatId - 3);  // 10 H + 197
  ++id;
  if (id > buttons - 1 && id > last_hat_id) return 0;
  if (id > buttons - 1 && id < kFirstHatId) return kFirstHatId;
  if (id == 208 || id == 209) return 210;
  if (id == 218 || id == 219) return 220;
  if (id == 228 || id == 229) return 230;
  return id;
}

int PreviousButtonId(int id, int buttons, int hats) {
  const int last_hat_id = kHatIdStride * hats + (kFirstHatId - 3);
  --id;
  if (id == 228 || id == 229) return 227;
  if (id == 218 || id == 219) return 217;
  if (id == 208 || id == 209) return 207;
  // (A device without buttons still has 0 in its forward cycle.)
  if (id < kFirstHatId && id > buttons - 1) id = buttons > 0 ? buttons - 1 : 0;
  // Below 0 the cycle continues at its end: the last hat direction, or 200 on a stick without
  // hats, which the forward cycle also passes (10 H + 197 would name a button it lacks).
  if (id < 0) return last_hat_id > kFirstHatId ? last_hat_id : kFirstHatId;
  return id;
}

}  // namespace padio

/*
 * Places the navigator at the window origin and the bridge display directly to its right, both at
 * one clamped scale, and maps window points back into a slot's design pixels.
 */
#include "panel_layout.h"

#include <algorithm>

namespace trainer {

PanelLayout MakeLayout(int scale, int nav_w, int nav_h, int bridge_w, int bridge_h) {
  PanelLayout l;
  l.scale = std::clamp(scale, kMinScale, kMaxScale);
  l.navigator = {0, 0, std::max(nav_w, 0), std::max(nav_h, 0)};
  l.bridge = {l.navigator.design_width * l.scale, 0, std::max(bridge_w, 0),
              std::max(bridge_h, 0)};
  l.width = (l.navigator.design_width + l.bridge.design_width) * l.scale;
  l.strip_y = std::max(l.navigator.design_height, l.bridge.design_height) * l.scale;
  l.height = l.strip_y + kStatusStripHeight;
  return l;
}

bool WindowToGauge(const PanelLayout& layout, const GaugeSlot& slot, int wx, int wy, int* gx,
                   int* gy) {
  int dx = wx - slot.x, dy = wy - slot.y;
  if (dx < 0 || dy < 0) return false;
  // Offsets are non-negative here, so the division floors: at scale 2, window offsets 6 and 7 both
  // give design pixel 3.
  int x = dx / layout.scale, y = dy / layout.scale;
  if (x >= slot.design_width || y >= slot.design_height) return false;
  *gx = x;
  *gy = y;
  return true;
}

}  // namespace trainer

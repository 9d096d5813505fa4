// The parts of the combined map's box that its layout paints text over (overlays.h).
#include "display/combined_map_grid.h"
#include "display/label_layout.h"
#include "display/overlay_inputs.h"
#include "display/overlays.h"

// Lists up to four rectangles, under the same conditions the layout uses to paint: the range label
// (always all four columns, whatever its text), the right menu, the scan ident and the MSG cells.
// The menu's rectangle reaches 2 pixels below its rows, one more than its painted frame.
int CombinedMapTextAreas(const MapView& v, PixelRect* out, int capacity) {
  using namespace combined_map;
  const RenderState& r = Render();
  const int cw = r.cw, rh = r.rh, ox = r.origin_x, oy = r.origin_y;
  PixelRect areas[4];
  int n = 0;
  const int range_x = ox + kMapFirstColumn * cw;
  areas[n++] = PixelRect{range_x, oy + 6 * rh, range_x + kRangeColumns * cw, oy + kScreenRows * rh + 3};
  if (v.state.right_menu != 0)
    areas[n++] = PixelRect{ox + 14 * cw + cw / 2, oy, r.width - ox, oy + kMenuRows * rh + 2};
  if (v.scan_ident != 0) {
    const int x = ox + kScanColumn * cw;
    areas[n++] = PixelRect{x, oy + 6 * rh, x + kScanColumns * cw, oy + kScreenRows * rh + 3};
  }
  if (Cell(r, kMsgRow, kMapFirstColumn).character == 'M')
    areas[n++] = PixelRect{range_x, oy + kMsgRow * rh, range_x + kMsgColumns * cw, oy + (kMsgRow + 1) * rh};
  int k = 0;
  // Copies no more than capacity rectangles and returns the count written, so a short out array
  // loses the later areas.
  for (; k < n && k < capacity; ++k) out[k] = areas[k];
  return k;
}

/*
 * Decides which entry of a gauge's mouse table takes a click by walking the table in order.
 * RouteClick tracks the open parent and whether the point lies in it. It hands the chosen entry to
 * Call, which turns the point into box-relative coordinates and runs the handler under the module
 * precision guard.
 */
#include "mouse_routing.h"

#include "fpu_mode.h"

namespace host {
namespace {

bool Inside(const PIXBOX& b, int x, int y) {
  return x >= b.x && y >= b.y && x < b.x + b.size_x && y < b.y + b.size_y;
}

ClickResult Call(const MOUSERECT* r, int x, int y, uint32_t kind) {
  // E.g. a box at (20, 30) clicked at (25, 40) hands the handler (5, 10).
  PIXPOINT p{x - r->relative_box.x, y - r->relative_box.y};
  ModuleCallPrecision precision;
  // Any non-zero answer means handled.
  return r->mouse_function(&p, kind) != 0 ? ClickResult::Handled : ClickResult::Declined;
}

}  // namespace

ClickResult RouteClick(const MOUSERECT* table, int x, int y, uint32_t kind) {
  if (table == nullptr) return ClickResult::NoArea;
  const MOUSERECT* parent = nullptr;
  // Children are checked in table order and the first match returns at once, so a later
  // overlapping child never sees the click.
  bool parent_hit = true;  // children outside any parent are taken by their own box
  for (int i = 0; i < kMaxMouseRects; ++i) {
    const MOUSERECT* r = &table[i];
    switch (r->rect_type) {
      case MOUSE_RECT_EOL:
        return ClickResult::NoArea;
      case MOUSE_RECT_PARENT: {
        parent = r;
        const PIXBOX& b = r->relative_box;
        // A parent of zero width and height accepts every point.
        parent_hit = (b.size_x == 0 && b.size_y == 0) || Inside(b, x, y);
        break;
      }
      case MOUSE_RECT_END_PARENT:
        // A parent is asked only after none of its children took the click, and only if it accepts
        // this click kind and has a handler.
        if (parent != nullptr && parent_hit && (parent->mouse_flags & kind) != 0 &&
            parent->mouse_function != nullptr)
          return Call(parent, x, y, kind);
        // Closing the group lets children after it be tested by their own box alone.
        parent = nullptr;
        parent_hit = true;
        break;
      case MOUSE_RECT_CHILD:
        if (parent_hit && Inside(r->relative_box, x, y) && (r->mouse_flags & kind) != 0 &&
            r->mouse_function != nullptr)
          return Call(r, x, y, kind);
        break;
      default:
        break;
    }
  }
  // A table without an end-of-list entry stops after kMaxMouseRects entries.
  return ClickResult::NoArea;
}

}  // namespace host

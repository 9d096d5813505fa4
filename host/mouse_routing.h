// Routes a click to a gauge's mouse table the way the simulator does.
//
// The table is walked in order until its end-of-list entry (at most kMaxMouseRects entries).
// A parent area opens a group that its end-of-parent entry closes; the children of a parent are
// candidates only when the point lies inside the parent's box (a parent of zero size covers the
// whole gauge). The first child whose box holds the point and whose click flags include the
// click kind receives the click; when none does, the parent itself does if it accepts the kind
// and has a handler. The handler gets the point relative to the box it hit and the click kind.
// Coordinates are the gauge's design pixels. Simulator thread only.
#pragma once

#include <cstdint>

#include "gauge_interface.h"

namespace host {

constexpr int kMaxMouseRects = 4096;

enum class ClickResult { NoArea, Handled, Declined };

// NoArea when no area takes the click, otherwise whether the handler answered non-zero.
ClickResult RouteClick(const MOUSERECT* table, int x, int y, uint32_t click_kind);

}  // namespace host

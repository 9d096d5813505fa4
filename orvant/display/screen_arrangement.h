// How the page windows are arranged, as the renderer needs to know it: which overlay goes where.
// The worker describes it each time it publishes the screen, and the renderer reads the
// description copied with the screen under the screen lock, never the pages' own state.
#pragma once

#include <cstdint>

struct ScreenArrangement {
  bool combined_map = false;        // both windows on NAV 5: the map fills the screen
  bool combined_nav1 = false;       // both windows on NAV 1: one NAV 1 page across the screen
  int32_t left_nav_page = 0;        // NAV page 1-5 on view in the left window, 0 another group
  int32_t right_nav_page = 0;       // the same for the right window
  bool left_owns_screen = false;    // a left page has captured the controls (no right overlay)
  bool left_is_msg = false;         // the left window shows the MSG page
  bool right_runway_diagram = false;  // the APT page shows its runway diagram
};

// The worker's description of the arrangement at this moment (worker thread).
using ArrangementSource = ScreenArrangement (*)();

// Names the function Publish and RestoreScreen call to describe the arrangement they publish
// with the screen; nullptr publishes the plain arrangement above. Set once, before the worker
// starts.
void SetArrangementSource(ArrangementSource source);

// The page arrangement as the renderer tests set it, and the overlay calls the renderer made.
#pragma once

#include <string>
#include <vector>

struct FakeArrangement {
  bool combined_map = false, combined_nav1 = false;
  int left_nav = 0, right_nav = 0;  // NAV page on view in each window, 0 none
  bool left_owns_screen = false, left_is_msg = false, right_runway_diagram = false;
};
FakeArrangement& Arrangement();

// One line per overlay call, e.g. "map 7 88 4 72 0", "deviation 103 16 0", "runways ...",
// "combined".
std::vector<std::string>& OverlayCalls();

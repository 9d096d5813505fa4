// The page arrangement as the renderer tests set it (published with the screen by Publish), and
// the overlay calls the renderer made.
#pragma once

#include <string>
#include <vector>

#include "display/screen_arrangement.h"

// The arrangement the worker would publish with the next screen.
using FakeArrangement = ScreenArrangement;
FakeArrangement& Arrangement();

// One line per overlay call, e.g. "map 7 88 4 72 0", "deviation 103 16 0", "runways ...",
// "combined".
std::vector<std::string>& OverlayCalls();

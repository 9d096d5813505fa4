// What every scenery reader's output must satisfy, whatever the input: each line ends with the
// closing bracket of its last field (trailing blanks aside), and each file holds as many lines
// as its counter says records (airports two lines each). Aborts otherwise.
#pragma once

#include <cstdlib>
#include <string>

#include "builder/scenery_output.h"

inline void CheckSceneryOutput(const std::string files[kDatabaseFileCount], const SceneryOutput& out) {
  for (int f = 0; f < kDatabaseFileCount; ++f) {
    size_t lines = 0, at = 0;
    const std::string& text = files[f];
    while (at < text.size()) {
      size_t lf = text.find('\n', at);
      if (lf == std::string::npos) std::abort();  // a record text without its line break
      size_t end = text.find_last_not_of(' ', lf - 1);
      if (lf == at || end == std::string::npos || end < at || text[end] != ']') std::abort();
      ++lines;
      at = lf + 1;
    }
    size_t expected = static_cast<size_t>(out.counts[f]) * (f == kAirportFile ? 2 : 1);
    if (lines != expected) std::abort();
  }
}

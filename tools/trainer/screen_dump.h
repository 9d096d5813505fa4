// The navigator's published character screen as text, in the same form as simhost's `screen`
// and `attrs` commands: one "|...|" line per row (code page 1251 as UTF-8, symbol codes as
// circled digits), then the attribute rows, then the device state line. Simulator thread only,
// with the module threads settled.
#pragma once

#include <string>

namespace trainer {

// Empty when no loaded module publishes a screen.
std::string PublishedScreenText();

}  // namespace trainer

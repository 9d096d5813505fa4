// The simulator folder the trainer runs in: a given one, or the demonstration world, written
// into its folder the first time (a folder that already has "scenery.cfg" is used as it is, so
// the navigator's database and flight plans from earlier runs stay).
#pragma once

#include <string>

namespace trainer {

// The absolute folder, or empty and a message.
std::string PrepareSimFolder(const std::string& sim, const std::string& default_world,
                             std::string* error);

}  // namespace trainer

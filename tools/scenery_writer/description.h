// The scenery writer's text description: one item per line, "keyword key=value ...", values with
// blanks in double quotes, '#' starting a comment line. See README.md for the keywords.
#pragma once

#include <string>

#include "scenery_model.h"

// Adds the items of a description to *world. false with "line N: ..." in *error on a line it
// cannot read (the items before it are kept).
bool ParseDescription(const std::string& text, SceneryWorld* world, std::string* error);

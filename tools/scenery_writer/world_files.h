// Writing a SceneryWorld into a folder of the host's file system: scenery files, old-format
// files, cabinets (through the gcab command: stored, or MSZIP-compressed), scenery library lists,
// variation grids and settings files. Paths in the world are relative to the folder and may use
// '\' or '/'; folders are created as needed.
#pragma once

#include <string>

#include "scenery_model.h"

bool WriteSceneryWorld(const SceneryWorld& world, const std::string& folder, std::string* error);

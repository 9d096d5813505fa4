// The simulator's scenery library list, "scenery.cfg" in the simulator's folder, as the database
// build walks it.
//
// Sections "Area.000" ... "Area.998", keys "Local" (a folder under the simulator's folder) and
// "Remote" (a folder on a simulator disc, "[FS_DISC4]..." for the disc the navigator reads
// through its cabinets). A missing key reads as "NULL"; "Title" is never needed. The areas'
// active flags and layer order are not looked at: every listed area is built, in section-number
// order.
//
// Read through the platform's private-profile functions, nothing cached: a build reads the list
// once, when it starts. Worker thread (the database build).
#pragma once

#include <cstddef>
#include <vector>

inline constexpr const char* kSceneryLibraryName = "scenery.cfg";
inline constexpr int kLastAreaNumber = 998;  // areas 000 ... 998
inline constexpr const char* kDiscMarker = "[FS_DISC4]";
inline constexpr size_t kDiscMarkerLength = 10;

// One area's keys as read: "NULL" for a key that is missing.
struct SceneryArea {
  char local[260];
  char remote[260];
};

// Reads "Local" and "Remote" of section "Area.%.3d" from the library list at cfg_path.
void ReadSceneryArea(const char* cfg_path, int number, SceneryArea* out);

// A key's value names a folder: neither empty nor "NULL".
bool SceneryValueGiven(const char* value);

// The area is listed: its Local value is given, or else its Remote value is.
bool SceneryAreaListed(const SceneryArea& area);

// The area numbers 000 ... 998 that have a section in the library list, in ascending order, each
// once (section names match without regard to letter case: "Area.001", "AREA.001"). Read from the
// list of section names, so that the build asks for the keys of existing sections only.
std::vector<int> AreaSections(const char* cfg_path);

// The listed areas among 000 ... 998 with their keys, in ascending order of number (none for a
// missing file): what a build walks, read once before it starts.
struct ListedArea {
  int number;
  SceneryArea keys;
};
std::vector<ListedArea> ListedAreas(const char* cfg_path);

// Number of listed areas among 000 ... 998 (0 for a missing file).
int CountListedAreas(const char* cfg_path);

// The Remote value names a folder on the navigator's disc: it contains "[FS_DISC4]".
bool IsDiscArea(const char* remote);

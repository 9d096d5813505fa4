// What the scenery writer writes: scenery files of both formats, cabinets, the scenery library
// list and the variation grid, as plain structures filled from a text description or by the
// world generators.
//
// Positions are degrees (north and east positive), altitudes metres, frequencies hertz,
// variations degrees east positive. An ident is a text of letters and digits, or a raw packed
// value written as "0x..." (to state values no text gives, such as 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RunwayDesc {
  int surface = 4;  // 0 concrete, 1 grass, 4 asphalt, ...
  int primary_number = 0, primary_designator = 0, secondary_number = 0, secondary_designator = 0;
  double lat = 0, lon = 0;
  double length = 0, width = 0, heading = 0;  // metres, metres, degrees true
  int pf = 0, lf = 0;
};

struct ComDesc {
  int type = 0;
  uint32_t freq = 0;
};

struct AirportDesc {
  std::string ident;
  double lat = 0, lon = 0, alt = 0, variation = 0;
  std::string name, city, country, region;
  std::vector<RunwayDesc> runways;
  std::vector<ComDesc> coms;
  std::vector<int> order;  // sub-record order: 0 runway, 1 COM (in listing order)
};

struct VorDesc {
  std::string ident, region, airport;
  int type = 1;
  bool dme = false;
  double lat = 0, lon = 0, alt = 0, variation = 0;
  uint32_t freq = 0;
  std::vector<std::string> names;
};

struct NdbDesc {
  std::string ident, region, airport;
  int type = 1;
  double lat = 0, lon = 0, alt = 0, variation = 0;
  uint32_t freq = 0;
  std::vector<std::string> names;
};

struct MarkerDesc {
  std::string ident, region;
  int type = 0;
  double lat = 0, lon = 0, alt = 0;
};

struct WaypointDesc {
  std::string ident, region, airport;
  int type = 1, routes = 0;
  double lat = 0, lon = 0, variation = 0;
};

// A current-format scenery file.
struct SceneryFileDesc {
  std::string path;  // relative to the output folder, '/' or '\' separated
  bool name_list = true;
  std::vector<AirportDesc> airports;
  std::vector<VorDesc> vors;
  std::vector<NdbDesc> ndbs;
  std::vector<MarkerDesc> markers;
  std::vector<WaypointDesc> waypoints;
};

struct OldVorDesc {
  int index = 0;  // frequency 108 MHz + index x 50 kHz
  int class_code = 10;
  bool dme = false;
  double lat = 0, lon = 0;
  std::string ident, name;
};

// An old-format scenery file (VOR facilities only).
struct OldSceneryFileDesc {
  std::string path;
  int version = 4;
  std::vector<OldVorDesc> vors;
};

struct CabinetDesc {
  std::string path;
  bool compressed = false;  // MSZIP when true, stored otherwise
  struct Entry {
    std::string stored_name;  // e.g. "Scenery\APX12345.BGL"
    std::string source;       // a file already written, relative to the output folder
  };
  std::vector<Entry> entries;
};

struct AreaDesc {
  int number = 1;
  std::string title, local, remote;
  bool active = true;
};

struct SceneryCfgDesc {
  std::string path;
  std::vector<AreaDesc> areas;
};

struct MagdecDesc {
  std::string path;
  double uniform = 0;   // used when model is false
  bool model = true;    // a smooth world-like grid instead of a uniform value
};

// Settings file entries the build reads (section "ORLEX"), for example CDPATH.
struct SettingDesc {
  std::string path, section, key, value;
};

// A plain file (for example a non-scenery entry of a cabinet).
struct TextFileDesc {
  std::string path, text;
};

// Everything, written in this order: plain files, scenery files, old files, cabinets, library
// lists, variation grids, settings.
struct SceneryWorld {
  std::vector<TextFileDesc> texts;
  std::vector<SceneryFileDesc> files;
  std::vector<OldSceneryFileDesc> old_files;
  std::vector<CabinetDesc> cabinets;
  std::vector<SceneryCfgDesc> configs;
  std::vector<MagdecDesc> magdecs;
  std::vector<SettingDesc> settings;
};

// A synthetic world of navigation data written as the navigator's database files.
//
// Writes "<folder>/QXD_ORVANT/" QXD_NDB.DAT, QXD_VOR.DAT, QXD_APT.DAT, QXD_WPT.DAT, QXD_SUP.DAT
// (KEY=[value] lines, CR LF, the record count trailer) and isec.txt (the same intersections as
// "IDENT LAT LON" lines), on the host's own file system. The output depends only on the seed and
// the scale: the random numbers come from a 64-bit generator of our own, not from the standard
// library's distributions, which differ between implementations.
//
// At scale 1: 25 000 airports with 1-6 runways and up to 8 COMs, 4 000 VORs, 6 000 NDBs,
// 120 000 intersections (one in ten a marker beacon) and 10 000 supplemental waypoints spread
// over the inhabited latitudes, with idents of realistic lengths (airports mostly four
// characters, VORs three, NDBs two or three, intersections five, markers two) and duplicates:
// idents repeat across the world, and some stations and airports appear twice at the same place
// (as when two scenery areas carry them), airports sometimes with more runways the second time.
#pragma once

#include <cstdint>
#include <string>

struct WorldCounts {
  int airports, vors, ndbs, intersections, supplementals;
};

// The number of records of each kind for a scale (1.0 = the world-scale set).
WorldCounts WorldCountsFor(double scale);

// Writes the files; false (with a message in *error) when a file cannot be written.
bool WriteWorld(const std::string& folder, uint64_t seed, double scale, std::string* error);

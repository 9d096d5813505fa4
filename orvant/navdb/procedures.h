// SID and STAR procedures from the hand-made procedure files of the data folder.
//
// One private-profile (INI) file per two-letter ident prefix:
// "<data folder>SID_STAR\ORV_sid_star_<c1><c2>.dat". For an airport with ident I:
//   section "I_SIDS"     key Count — number N of SID sections;
//   section "I_SID_nnn"  (nnn = 000 .. N-1) keys Id (procedure name), RNW (runway, e.g. 9L or
//                        27) and Point00, Point01, ... each "Name=[..] Lat=[..] Lon=[..]";
//   "I_STARS" / "I_STAR_nnn" the same for STARs.
// A procedure that serves several runways has one section per runway with the same Id.
//
// Each airport record carries two name lists (sid_names, star_names) that move through three
// stages on the APT page: procedure names (LoadProcedureNames), runway texts "RW9L"
// (SelectSid/SelectStar) and point names (LoadSidPoints/LoadStarPoints); ResetProcedureNames
// returns them to procedure names. The points of the last loaded SID and STAR are kept in two
// module-level arrays of 40 Waypoint headers that flight-plan entries may point at.
//
// Limits: a Count above 1000 is read as 1000; a point whose value lacks Name, Lat or Lon, or
// whose position is outside the globe, is skipped (reading goes on with the next key); point
// names are listed in full but their Ident is cut to five characters; a SID keeps its first 40
// points, a STAR its first 39 named points when a runway point follows (the runway point always
// ends the STAR), else 40.
//
// Worker thread only (the APT page and flight plan 0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdb/records.h"

inline constexpr int kProcedurePointMax = 40;

// The procedure file of an airport; false (empty text) when the ident has fewer than two
// characters or the path does not fit.
bool ProcedureFilePath(const AirportRecord* airport, char* out, size_t cap);

// Fills sid_names and star_names with the distinct procedure names, sorted byte-wise; does
// nothing when both lists already exist.
void LoadProcedureNames(AirportRecord* airport);

// Replaces the SID (STAR) list with the runway texts "RW<rnw>" of every section whose Id equals
// name, sorted byte-wise; a missing RNW gives "RWNULL".
void SelectSid(AirportRecord* airport, const char* name);
void SelectStar(AirportRecord* airport, const char* name);

// Replaces the SID (STAR) list with the point names of the first section whose Id equals name
// and whose RNW equals runway (the runway text without "RW"), in file order, and fills the SID
// (STAR) point array. A STAR also gets the runway threshold as its last point when one of the
// airport's runway directions is written as runway: "RW%02d%s" at the primary threshold for
// the primary direction, at the reciprocal threshold for the secondary direction. That point is
// not named in the list. A load that finds no section leaves the list and the array empty.
void LoadSidPoints(AirportRecord* airport, const char* name, const char* runway);
void LoadStarPoints(AirportRecord* airport, const char* name, const char* runway);

// The k-th point of the last loaded SID (STAR), nullptr when k is out of range; and the counts.
Waypoint* SidPoint(int32_t k);
Waypoint* StarPoint(int32_t k);
int32_t SidPointCount();
int32_t StarPointCount();

// Frees both lists and loads the procedure names again.
void ResetProcedureNames(AirportRecord* airport);

// Readers of navigation data in the open text formats: airports (apt.dat, versions 850, 1000 and
// 1100), navaids (nav.dat, 810 and 1150) and intersections (fix.dat, 600 and 1101), each turned
// into lines of the navigator's database files through the same sinks and line notation as the
// scenery readers (scenery_output.h).
//
// What a file holds and what is written:
// - the header: an optional "I" or "A" line (blank lines before it are passed over), then a line
//   starting with the version number; its "cycle <text>" is kept as the data's cycle. A version
//   the reader does not know refuses the whole file (nothing of it is written).
// - airports (row 1, seaplane bases 16, heliports 17) with their land runways (100), frequencies
//   (50..56 in 10 kHz steps, 1050..1056 in kHz) and, in 1100 files, city, country and reference
//   point (1302). An airport's position is its reference point when the file gives one, else
//   the middle of the box around the ends of all its runways, water runways (101) and helipads
//   (102); an airport with none of these has no position and is left out. Only hard runways are
//   written (asphalt and concrete in all their codes), as the scenery build does; each with its
//   centre (the midpoint of its ends on the sphere), its length (the ends' distance), its true
//   heading (from the centre to the second end, so that the loader puts the ends back where the
//   file has them), its width, its numbers and L/R/C letters and its lights.
// - VORs (3), with DME when the name says so (VOR-DME, VORTAC) or a DME (12, 13) of the same ident
//   and frequency stands within kDmeCoLocatedDeg; NDBs (2). ILS, localiser, glide slope, marker,
//   DME-only and approach-path rows are passed over (no page shows them).
// - intersections, as intersection lines (SUB_TYPE WPT) with their region (1101) and their
//   terminal area's airport ident when they belong to one.
// Idents are one to five letters and digits; intersections also lose idents of one character or
// starting with "0", as the scenery readers do. Names are upper-cased, bytes beyond ASCII become
// "?", and they are cut and cleaned as scenery names are (scenery_text.h), VOR and NDB lines kept
// within the loader's line length. Row 99 ends the data.
//
// Every line that is not written is counted by reason (NavdataSkip); a reader never stops on a
// bad line. Worker thread during a build, or the command-line tool.
#pragma once

#include <cstdint>

#include "builder/navdata_lines.h"
#include "builder/scenery_output.h"

// Why a line was not written.
enum NavdataSkip : int {
  kSkipUnknownRow = 0,   // a row code the format does not have
  kSkipDamagedLine,      // fields missing or not numbers
  kSkipOutOfRange,       // a position, frequency, elevation or size no real record has
  kSkipUnusableIdent,    // empty, longer than five characters, or not letters and digits
  kSkipNoPosition,       // an airport without runways, helipads or reference point
  kSkipLongLine,         // longer than kNavdataLineMax
  kSkipNotUsed,          // rows the navigator does not use (taxiways, ILS, markers, ...)
  kSkipReasonCount,
};
// The summary's words for each reason.
const char* NavdataSkipName(int reason);

enum NavdataFileKind : int {
  kNavdataAirports = 0,
  kNavdataNavaids = 1,
  kNavdataFixes = 2,
  kNavdataFileKinds = 3,
};

// What one file gave.
struct NavdataFileReport {
  bool found = false;     // a file of this kind is in the folder
  bool readable = false;  // it could be opened
  bool version_known = false;
  bool damaged = false;   // truncated or damaged compressed data: what came before is kept
  int32_t version = 0;    // from the header line, 0 when there is none
  char cycle[16] = {};    // from the header line ("2013.10"), empty when there is none
  uint32_t lines = 0;     // lines read
};

// Records written and lines passed over, over all files read.
struct NavdataTally {
  uint32_t ndbs = 0, vors = 0, airports = 0, runways = 0, coms = 0, intersections = 0;
  uint32_t skipped[kSkipReasonCount] = {};
};

// Within this many degrees of latitude and longitude a DME with a VOR's ident and frequency is
// taken as standing with it.
inline constexpr double kDmeCoLocatedDeg = 0.05;

struct NavdataRead {
  SceneryOutput* out;
  NavdataTally* tally;
  // true: VOR and airport variation from the navigator's variation grid (variation.h); false:
  // the VOR's own variation from the file, and 0 for airports.
  bool variation_from_grid;
  // Called now and then with the bytes read and the file's size (nullptr: not called).
  void (*progress)(void* ctx, uint64_t read, uint64_t size);
  void* progress_ctx;
};

// Each reads a whole file from its lines and fills *file.
void ReadAirportData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file);
void ReadNavaidData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file);
void ReadFixData(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file);

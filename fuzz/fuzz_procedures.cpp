// A SID/STAR procedure file from arbitrary bytes, walked the way the APT page walks it: the
// procedure names, each procedure's runways, each runway's points, then the reset.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "navdb/database.h"
#include "navdb/procedures.h"
#include "navdb/runway_geometry.h"

namespace {

// Takes at most 16 entries and returns an empty list for a null list; the names are owned copies,
// so later changes to the list leave them as they were.
std::vector<std::string> Copy(const NameList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list && i < list->count && i < 16; ++i) out.emplace_back(list->items[i]);
  return out;
}

void Walk(AirportRecord* a, bool sid) {
  std::vector<std::string> names = Copy(sid ? a->sid_names : a->star_names);
  for (const std::string& name : names) {
    sid ? SelectSid(a, name.c_str()) : SelectStar(a, name.c_str());
    // The same list field is read again after the selection, and its entries are then used as
    // runways.
    std::vector<std::string> runways = Copy(sid ? a->sid_names : a->star_names);
    for (const std::string& rw : runways) {
      // Entries of two or more characters lose their first two, so "RW09" is passed as "09".
      const char* runway = rw.size() >= 2 ? rw.c_str() + 2 : rw.c_str();
      if (sid) {
        LoadSidPoints(a, name.c_str(), runway);
        if (SidPointCount() > kProcedurePointMax) std::abort();
      } else {
        LoadStarPoints(a, name.c_str(), runway);
        if (StarPointCount() > kProcedurePointMax) std::abort();
      }
    }
    // Runs once per procedure name, after all of its runways have been walked.
    ResetProcedureNames(a);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFolderWrite("QXD_ORVANT/SID_STAR/ORV_sid_star_UU.dat", data, size);
  RunwayRecord runway{};
  runway.length = 3000;
  runway.heading = 90;
  runway.primary_number = 9;
  runway.primary_designator = 1;
  runway.secondary_number = 27;
  runway.secondary_designator = 2;
  // The runway's geometry is computed with both ends at the airport's own position.
  ComputeRunwayGeometry(55.0, 37.0, 55.0, 37.0, &runway);
  AirportRecord airport{};
  std::strcpy(airport.ident, "UUXX");
  airport.lat = 55.0;
  airport.lon = 37.0;
  airport.runways = &runway;
  airport.runway_count = 1;
  LoadProcedureNames(&airport);
  Walk(&airport, true);
  Walk(&airport, false);
  // The fuzz target frees both lists itself, once both walks are done.
  FreeNameList(airport.sid_names);
  FreeNameList(airport.star_names);
  return 0;
}

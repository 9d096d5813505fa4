// One database file's bytes through the loader of its kind, then the index build and the
// release; built once per kind (FUZZ_FILE_NDB, _VOR, _APT, _WPT, _SUP).
#include <cstdint>
#include <cstdlib>

#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/index_build.h"

#if defined(FUZZ_FILE_NDB)
constexpr WaypointKind kKind = kNdb;
#elif defined(FUZZ_FILE_VOR)
constexpr WaypointKind kKind = kVor;
#elif defined(FUZZ_FILE_APT)
constexpr WaypointKind kKind = kAirport;
#elif defined(FUZZ_FILE_WPT)
constexpr WaypointKind kKind = kIntersection;
#else
constexpr WaypointKind kKind = kSupplemental;
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t kept = LoadRecordsFromBytes(kKind, reinterpret_cast<const char*>(data), size);
  if (kept != KindCount(kKind)) std::abort();
  // Every record kept is whole: an ident of one to five characters, a position on the globe.
  for (int32_t i = 0; i < kept; ++i) {
    const Waypoint* w = RecordAt(kKind, i);
    size_t n = 0;
    while (n < kIdentSize && w->ident[n]) ++n;
    if (n == 0 || n >= kIdentSize || !(w->lat >= -90 && w->lat <= 90) ||
        !(w->lon >= -180 && w->lon <= 180)) {
      std::abort();
    }
  }
  BuildIndexes();
  UnloadDatabase();
  return 0;
}

#include "navdb/database_loader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/ident_order.h"
#include "navdb/index_build.h"
#include "navdb/isec_reader.h"
#include "navdb/record_lines.h"
#include "navdb/text_lines.h"
#include "navdb/user_waypoints.h"
#include "navdb/variation.h"
#include "core/settings.h"

namespace {

// Sorts records by ident without regard to letter case; records with equal idents keep their
// file order. The order is worked out on the keys alone, by a stable radix sort over their six
// significant bytes (least significant first, skipping the bytes in which all keys agree), and
// each record is then moved once, in place, along the cycles of that order.
template <typename Record>
void SortByIdent(Record* records, int32_t count) {
  if (records == nullptr || count < 2) return;
  size_t n = static_cast<size_t>(count);
  std::vector<uint64_t> keys(n);
  std::vector<int32_t> order(n), spare(n);
  for (size_t i = 0; i < n; ++i) {
    keys[i] = FoldedIdentKey(records[i].ident);
    order[i] = static_cast<int32_t>(i);
  }
  // Bytes 0 and 1 of a key (the two lowest) are always zero: an ident has at most six bytes.
  for (int shift = 16; shift < 64; shift += 8) {
    size_t counts[257] = {};
    for (size_t i = 0; i < n; ++i) ++counts[((keys[order[i]] >> shift) & 0xFF) + 1];
    bool one_bucket = false;
    for (int b = 1; b <= 256; ++b) {
      if (counts[b] == n) one_bucket = true;
    }
    if (one_bucket) continue;
    for (int b = 1; b <= 256; ++b) counts[b] += counts[b - 1];
    for (size_t i = 0; i < n; ++i) {
      spare[counts[(keys[order[i]] >> shift) & 0xFF]++] = order[i];
    }
    order.swap(spare);
  }
  // records[i] must become the record now at order[i]: follow each cycle of the permutation
  // with one record held aside.
  for (size_t i = 0; i < n; ++i) {
    if (order[i] == static_cast<int32_t>(i) || order[i] < 0) continue;
    Record held = records[i];
    size_t at = i;
    for (;;) {
      size_t from = static_cast<size_t>(order[at]);
      order[at] = -1;
      if (from == i) {
        records[at] = held;
        break;
      }
      records[at] = records[from];
      at = from;
    }
  }
}

// The array of a kind, as allocated by AllocateRecords.
void* ArrayOf(WaypointKind kind) {
  switch (kind) {
    case kNdb: return g_nav_db.ndbs;
    case kVor: return g_nav_db.vors;
    case kAirport: return g_nav_db.airports;
    case kIntersection: return g_nav_db.intersections;
    case kSupplemental: return g_nav_db.sups;
  }
  return nullptr;
}

int32_t* CountOf(WaypointKind kind) {
  switch (kind) {
    case kNdb: return &g_nav_db.ndb_count;
    case kVor: return &g_nav_db.vor_count;
    case kAirport: return &g_nav_db.airport_count;
    case kIntersection: return &g_nav_db.intersection_count;
    case kSupplemental: return &g_nav_db.sup_count;
  }
  return nullptr;
}

// The record lines of a database file and how many records to read from them: the trailer's
// count, or every line of a file without a trailer; never more than the lines can hold.
struct RecordLines {
  size_t size;    // bytes of the record lines (the trailer's line and what follows left out)
  size_t wanted;  // records to read
};

RecordLines RecordLinesOf(const char* data, size_t size, size_t lines_per_record) {
  uint32_t count = 0;
  size_t records_size = 0;
  const bool trailer = FindRecordTrailer(data, size, &count, &records_size);
  const size_t lines = CountLines(data, records_size) / lines_per_record;
  size_t wanted = trailer ? std::min<size_t>(count, lines) : lines;
  if (wanted > INT32_MAX) wanted = INT32_MAX;
  return RecordLines{records_size, wanted};
}

// One-line records: NDBs, VORs, intersections, supplementals. A line that cannot be read is
// passed over without taking a record's place, so a stray line costs only itself.
template <typename Record>
int32_t LoadOneLineRecords(WaypointKind kind, bool (*parse)(std::string_view, Record*),
                           const char* data, size_t size) {
  const RecordLines body = RecordLinesOf(data, size, 1);
  if (!AllocateRecords(kind, static_cast<int32_t>(body.wanted))) return -1;
  Record* records = static_cast<Record*>(ArrayOf(kind));
  LineCursor cursor = LinesOf(data, body.size);
  std::string_view line;
  int32_t kept = 0;
  while (static_cast<size_t>(kept) < body.wanted && NextLine(&cursor, &line)) {
    if (line.size() > kRecordLineMax) continue;
    if (parse(line, &records[kept])) {
      ++kept;
    } else {
      std::memset(&records[kept], 0, sizeof(Record));
    }
  }
  *CountOf(kind) = kept;
  SortByIdent(records, kept);
  return kept;
}

// An airport's first line names it: the second line never holds an ident.
bool NamesAnAirport(std::string_view line) { return line.find("ICAO_ID=") != line.npos; }

// Airports: a first line that can be read, then its second line. A line that is not an
// airport's first line is passed over, and a first line followed by another first line (its
// second line lost) is dropped: the pairs fall back into step on the next airport.
int32_t LoadAirports(const char* data, size_t size) {
  const RecordLines body = RecordLinesOf(data, size, 2);
  if (!AllocateRecords(kAirport, static_cast<int32_t>(body.wanted))) return -1;
  AirportRecord* airports = g_nav_db.airports;
  LineCursor cursor = LinesOf(data, body.size);
  std::string_view first, second;
  int32_t kept = 0;
  bool out_of_memory = false;
  bool have_first = false;  // first already holds the next line
  while (static_cast<size_t>(kept) < body.wanted) {
    if (!have_first && !NextLine(&cursor, &first)) break;
    have_first = false;
    AirportRecord* a = &airports[kept];
    if (first.size() > kAirportLineMax || !ParseAirportHeader(first, a)) {
      std::memset(a, 0, sizeof *a);
      continue;
    }
    if (!NextLine(&cursor, &second)) {
      std::memset(a, 0, sizeof *a);
      break;
    }
    if (NamesAnAirport(second)) {
      std::memset(a, 0, sizeof *a);
      first = second;
      have_first = true;
      continue;
    }
    bool ok = second.size() <= kAirportLineMax;
    if (ok) {
      int details = ParseAirportDetails(second, a, kRunwayGeometryOnFirstUse);
      ok = details == 1;
      out_of_memory = details < 0;
    }
    if (ok) {
      ++kept;
    } else {
      FreeAirportDetails(a);
      std::memset(a, 0, sizeof *a);
    }
    if (out_of_memory) break;
  }
  g_nav_db.airport_count = kept;
  SortByIdent(airports, kept);
  return out_of_memory ? -1 : kept;
}

bool ExternalIntersectionsWanted() {
  int32_t value = 0;
  return ReadSetting("ORVANT", "EXTINTDB", &value) == 1 && value != 0;
}

}  // namespace

int32_t LoadRecordsFromBytes(WaypointKind kind, const char* data, size_t size) {
  switch (kind) {
    case kNdb: return LoadOneLineRecords<NdbRecord>(kind, ParseNdbLine, data, size);
    case kVor: return LoadOneLineRecords<VorRecord>(kind, ParseVorLine, data, size);
    case kAirport: return LoadAirports(data, size);
    case kIntersection:
      return LoadOneLineRecords<PointRecord>(kind, ParseIntersectionLine, data, size);
    case kSupplemental:
      return LoadOneLineRecords<PointRecord>(kind, ParseSupplementalLine, data, size);
  }
  return 0;
}

int32_t LoadIsecFromBytes(const char* data, size_t size) {
  // Collected first, then copied into an array of exactly that many records.
  std::vector<PointRecord> found;
  LineCursor cursor = LinesOf(data, size);
  std::string_view line;
  while (NextLine(&cursor, &line)) {
    PointRecord r{};
    if (line.size() <= kRecordLineMax && ParseIsecLine(line, &r)) found.push_back(r);
  }
  size_t n = std::min<size_t>(found.size(), INT32_MAX);
  if (!AllocateRecords(kIntersection, static_cast<int32_t>(n))) return -1;
  if (n > 0) std::memcpy(g_nav_db.intersections, found.data(), n * sizeof(PointRecord));
  SortByIdent(g_nav_db.intersections, static_cast<int32_t>(n));
  return static_cast<int32_t>(n);
}

bool LoadDatabase(const char* root) {
  EnterDatabaseLock();
  bool ok = true;
  for (int k = 0; k < kWaypointKindCount; ++k) AllocateRecords(static_cast<WaypointKind>(k), 0);
  SetDatabasePaths(root);
  const DatabasePaths& paths = CurrentDatabasePaths();

  std::vector<char> bytes;
  for (int k = 0; k < kWaypointKindCount; ++k) {
    WaypointKind kind = static_cast<WaypointKind>(k);
    if (kind == kIntersection && ExternalIntersectionsWanted()) {
      char isec[plat::kMaxPath];
      if (DataFilePath("isec.txt", isec, sizeof isec) && ReadWholeFile(isec, &bytes)) {
        ok = LoadIsecFromBytes(bytes.data(), bytes.size()) >= 0 && ok;
      }
      continue;
    }
    if (!ReadWholeFile(paths.files[k], &bytes)) continue;
    ok = LoadRecordsFromBytes(kind, bytes.data(), bytes.size()) >= 0 && ok;
  }
  std::vector<char>().swap(bytes);

  ok = LoadUserWaypoints() && ok;
  ok = BuildIndexes() && ok;
  LeaveDatabaseLock();
  LoadVariationGrid(root);
  NotifyDatabaseListener(kListenFplPage, kEventInitialise);
  NotifyDatabaseListener(kListenAptPage, kEventInitialise);
  return ok;
}

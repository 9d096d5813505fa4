#include "navdb/database_loader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/ident_order.h"
#include "navdb/index_build.h"
#include "navdb/isec_reader.h"
#include "navdb/packed_ident.h"
#include "navdb/record_lines.h"
#include "navdb/text_lines.h"
#include "navdb/unfilled_vector.h"
#include "navdb/usual_lines.h"
#include "navdb/user_waypoints.h"
#include "navdb/word_sort.h"
#include "navdb/variation.h"

namespace {

// What is taken of each record as it is read, while it is at hand: its sort key and, for the
// index build, its cell number and packed ident. Empty (and worked out from the array instead)
// when memory for them ran out.
struct RecordKeys {
  UnfilledVector<uint64_t> sort;
  UnfilledVector<int32_t> cells;
  UnfilledVector<PackedKey> packed;
  bool on = false;

  // Room for every record the array holds.
  void Reserve(size_t records) {
    try {
      sort.resize(records);
      cells.resize(records);
      packed.resize(records);
      on = true;
    } catch (const std::bad_alloc&) {
      *this = RecordKeys{};
    }
  }
  // The record kept at index i of its array (i within the room).
  void Note(size_t i, const Waypoint& w) {
    if (!on) return;
    sort[i] = FoldedIdentKey(w.ident);
    cells[i] = CellNumberOfPosition(w.lon, w.lat);
    packed[i] = PackedIdentN(w.ident, kIdentSize);
  }
  // After the reading: count records were kept.
  void Keep(size_t count) {
    if (!on) return;
    sort.resize(count);
    cells.resize(count);
    packed.resize(count);
  }
  // Hands the cells and packed idents to the index build.
  void HandOver(WaypointKind kind, RecordPlaces* places) {
    if (places == nullptr || !on) return;
    places->cells[kind] = std::move(cells);
    places->keys[kind] = std::move(packed);
  }
};

// The order that sorts keys (count of them) stably: order[i] is the index of the key that comes
// i-th. False when memory for the work ran out.
//
// Each key (its 40 significant bits: a key's three lowest bytes are zero for any ident of at
// most five characters) is sorted with its index in those low bytes, as one word, by a stable
// radix sort in three digits of 13, 13 and 14 bits (SortWordsByDigits): each pass reads the
// words in order and writes them to their buckets, no key is looked up far away. Keys with more
// bits, or more keys than the low bytes can number, are sorted by comparison instead.
bool OrderOfKeys(const uint64_t* keys, size_t n, UnfilledVector<int32_t>* order) {
  constexpr int kIndexBits = 24;
  constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
  uint64_t low_bits = 0;
  for (size_t i = 0; i < n; ++i) low_bits |= keys[i] & kIndexMask;
  try {
    order->resize(n);
    if (low_bits != 0 || n > kIndexMask) {
      for (size_t i = 0; i < n; ++i) (*order)[i] = static_cast<int32_t>(i);
      std::stable_sort(order->begin(), order->end(), [keys](int32_t a, int32_t b) {
        return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
      });
      return true;
    }
    UnfilledVector<uint64_t> words(n);
    for (size_t i = 0; i < n; ++i) words[i] = keys[i] | i;
    constexpr WordDigit kDigits[] = {{24, 13}, {37, 13}, {50, 14}};
    SortWordsByDigits(&words, kDigits);
    for (size_t i = 0; i < n; ++i) (*order)[i] = static_cast<int32_t>(words[i] & kIndexMask);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Sorts records by ident without regard to letter case; records with equal idents keep their
// file order. False when memory for the order ran out: the records are left as they were. The
// order is worked out on the keys alone (taken as the records were read, or now) by OrderOfKeys;
// the keys' cells and packed idents follow it, and each record is then moved once, in place,
// along the cycles of that order.
template <typename Record>
bool SortByIdent(Record* records, int32_t count, RecordKeys* taken) {
  if (records == nullptr || count < 2) return true;
  size_t n = static_cast<size_t>(count);
  UnfilledVector<uint64_t> own;
  UnfilledVector<int32_t> order;
  const uint64_t* keys = taken->sort.data();
  try {
    if (!taken->on || taken->sort.size() != n) {
      own.resize(n);
      for (size_t i = 0; i < n; ++i) own[i] = FoldedIdentKey(records[i].ident);
      keys = own.data();
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!OrderOfKeys(keys, n, &order)) return false;
  // The cells and packed idents taken with the records, put in the same order (without memory
  // for that, the index build works them out from the sorted array).
  if (taken->on && taken->cells.size() == n) {
    UnfilledVector<int32_t> cells;
    UnfilledVector<PackedKey> packed;
    try {
      cells.resize(n);
      packed.resize(n);
      for (size_t i = 0; i < n; ++i) {
        cells[i] = taken->cells[static_cast<size_t>(order[i])];
        packed[i] = taken->packed[static_cast<size_t>(order[i])];
      }
      taken->cells.swap(cells);
      taken->packed.swap(packed);
    } catch (const std::bad_alloc&) {
      *taken = RecordKeys{};
    }
  }
  // records[i] must become the record now at order[i]: follow each cycle of the permutation
  // with one record held aside. The records lie far apart: a scout runs a few steps ahead along
  // the cycle and asks for each record it passes, so that their reads overlap.
  constexpr int kScoutAhead = 8;
  auto ask_for = [records](int32_t from) {
    const char* bytes = static_cast<const char*>(static_cast<const void*>(&records[from]));
    for (size_t line = 0; line < sizeof(Record); line += 64) __builtin_prefetch(bytes + line);
  };
  for (size_t i = 0; i < n; ++i) {
    if (order[i] == static_cast<int32_t>(i) || order[i] < 0) continue;
    Record held = records[i];
    size_t at = i;
    int32_t scout = order[i];
    for (int s = 0; s < kScoutAhead && scout >= 0; ++s) {
      ask_for(scout);
      scout = scout == static_cast<int32_t>(i) ? -1 : order[static_cast<size_t>(scout)];
    }
    for (;;) {
      if (scout >= 0) {
        ask_for(scout);
        scout = scout == static_cast<int32_t>(i) ? -1 : order[static_cast<size_t>(scout)];
      }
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
  return true;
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

// The record lines of a database file, how many records to read from them and how many the
// array must hold.
struct RecordLines {
  size_t size;    // bytes of the record lines (the trailer's line and what follows left out)
  size_t wanted;  // records to read: the trailer's count, or every line's worth without one
  size_t room;    // records the array holds: never fewer than can be read
};

// The fewest bytes a readable record takes, line breaks included: a line "ICAO_ID=[A]" and its
// LF (an airport has a second line of at least "]" and its LF). A file never gives more
// records than its bytes hold of these, so an array of its trailer's count, when the bytes
// could hold that many, has room for all: the lines need not be counted first.
constexpr size_t kShortestRecordLine = 12;
constexpr size_t kShortestSecondLine = 2;

RecordLines RecordLinesOf(const char* data, size_t size, size_t lines_per_record) {
  uint32_t count = 0;
  size_t records_size = 0;
  const bool trailer = FindRecordTrailer(data, size, &count, &records_size);
  const size_t shortest =
      kShortestRecordLine + (lines_per_record > 1 ? kShortestSecondLine : 0);
  const size_t most_readable = (records_size + 1) / shortest;
  size_t wanted, room;
  if (trailer && count <= most_readable) {
    // Reading stops at the count or at the last line, whichever comes first.
    wanted = room = count;
  } else {
    const size_t lines = CountLines(data, records_size) / lines_per_record;
    wanted = room = trailer ? std::min<size_t>(count, lines) : lines;
  }
  if (wanted > INT32_MAX) wanted = room = INT32_MAX;
  return RecordLines{records_size, wanted, room};
}

// Zeroes the rows of an array that no record took (from kept up to room): the array came
// unfilled (kRecordsUnfilled) and its rows are zeroed one by one as records are read into them.
template <typename Record>
void ZeroRowsLeft(Record* records, size_t kept, size_t room) {
  if (records != nullptr && room > kept) {
    std::memset(records + kept, 0, (room - kept) * sizeof(Record));
  }
}

// One-line records: NDBs, VORs, intersections, supplementals. Each line is read in its usual
// form in one walk (usual_lines.h), any other line the general way (record_lines.h). A line
// that cannot be read is passed over without taking a record's place, so a stray line costs
// only itself.
template <typename Record>
int32_t LoadOneLineRecords(WaypointKind kind,
                           bool (*read_usual)(const char*, const char*, Record*, UsualLine*),
                           bool (*parse)(std::string_view, Record*), const char* data,
                           size_t size, RecordPlaces* places) {
  const RecordLines body = RecordLinesOf(data, size, 1);
  if (!AllocateRecords(kind, static_cast<int32_t>(body.room), kRecordsUnfilled)) return -1;
  Record* records = static_cast<Record*>(ArrayOf(kind));
  RecordKeys keys;
  keys.Reserve(body.room);
  const char* p = data;
  const char* const end = data + body.size;
  int32_t kept = 0;
  while (static_cast<size_t>(kept) < body.wanted && p < end) {
    Record* r = &records[kept];
    std::memset(r, 0, sizeof(Record));  // the row, now in the cache that the reading fills
    UsualLine usual;
    if (read_usual(p, end, r, &usual)) {
      const bool fits = static_cast<size_t>(usual.end - p) <= kRecordLineMax;
      p = usual.next;
      if (fits) {
        keys.Note(static_cast<size_t>(kept), *r);
        ++kept;
      }
      continue;
    }
    std::memset(r, 0, sizeof(Record));
    LineCursor cursor = LinesOf(p, static_cast<size_t>(end - p));
    std::string_view line;
    NextLine(&cursor, &line);
    p = cursor.pos;
    if (line.size() > kRecordLineMax) continue;
    if (parse(line, r)) {
      keys.Note(static_cast<size_t>(kept), *r);
      ++kept;
    }
  }
  ZeroRowsLeft(records, static_cast<size_t>(kept), body.room);
  *CountOf(kind) = kept;
  keys.Keep(static_cast<size_t>(kept));
  if (!SortByIdent(records, kept, &keys)) return -1;
  keys.HandOver(kind, places);
  return kept;
}

// An airport's first line names it: the second line never holds an ident.
bool NamesAnAirport(std::string_view line) { return line.find("ICAO_ID=") != line.npos; }

// The next line from p (p < end) by NextLine; p moves past it.
std::string_view TakeLine(const char** p, const char* end) {
  LineCursor cursor = LinesOf(*p, static_cast<size_t>(end - *p));
  std::string_view line;
  NextLine(&cursor, &line);
  *p = cursor.pos;
  return line;
}

// Airports: a first line that can be read, then its second line. A line that is not an
// airport's first line is passed over, and a first line followed by another first line (its
// second line lost) is dropped: the pairs fall back into step on the next airport. Lines in
// the usual form are read in one walk each, any other the general way.
int32_t LoadAirports(const char* data, size_t size, RecordPlaces* places) {
  const RecordLines body = RecordLinesOf(data, size, 2);
  if (!AllocateRecords(kAirport, static_cast<int32_t>(body.room), kRecordsUnfilled)) return -1;
  AirportRecord* airports = g_nav_db.airports;
  RecordKeys keys;
  keys.Reserve(body.room);
  const char* p = data;
  const char* const end = data + body.size;
  int32_t kept = 0;
  bool out_of_memory = false;
  const char* first_at = nullptr;  // a line already taken as the next first line
  while (static_cast<size_t>(kept) < body.wanted) {
    const char* line = first_at;
    first_at = nullptr;
    if (line == nullptr) {
      if (p >= end) break;
      line = p;
    }
    AirportRecord* a = &airports[kept];
    std::memset(a, 0, sizeof *a);  // the row, now in the cache that the reading fills
    UsualLine usual;
    if (ReadUsualAirportHeader(line, end, a, &usual) &&
        static_cast<size_t>(usual.end - line) <= kAirportLineMax) {
      p = usual.next;
    } else {
      std::memset(a, 0, sizeof *a);
      p = line;
      const std::string_view first = TakeLine(&p, end);
      if (first.size() > kAirportLineMax || !ParseAirportHeader(first, a)) continue;
    }
    if (p >= end) break;
    // A second line in the usual form holds no '=' but those of its keys: it names no airport.
    const UsualDetails usual_details = ReadUsualAirportDetails(p, end, kAirportLineMax, a, &usual);
    if (usual_details != kUsualDetailsNotUsual) {
      if (usual_details == kUsualDetailsOutOfMemory) {
        out_of_memory = true;
        break;
      }
      p = usual.next;
      keys.Note(static_cast<size_t>(kept), *a);
      ++kept;
      continue;
    }
    const char* const second_at = p;
    const std::string_view second = TakeLine(&p, end);
    if (NamesAnAirport(second)) {
      first_at = second_at;
      p = second_at;
      continue;
    }
    bool ok = second.size() <= kAirportLineMax;
    if (ok) {
      int details = ParseAirportDetails(second, a, kRunwayGeometryOnFirstUse);
      ok = details == 1;
      out_of_memory = details < 0;
    }
    if (ok) {
      keys.Note(static_cast<size_t>(kept), *a);
      ++kept;
    } else {
      FreeAirportDetails(a);
    }
    if (out_of_memory) break;
  }
  ZeroRowsLeft(airports, static_cast<size_t>(kept), body.room);
  g_nav_db.airport_count = kept;
  keys.Keep(static_cast<size_t>(kept));
  if (!SortByIdent(airports, kept, &keys)) return -1;
  keys.HandOver(kAirport, places);
  return out_of_memory ? -1 : kept;
}

bool ExternalIntersectionsWanted() {
  int32_t value = 0;
  return ReadSetting("ORVANT", "EXTINTDB", &value) == 1 && value != 0;
}

}  // namespace

int32_t LoadRecordsFromBytes(WaypointKind kind, const char* data, size_t size,
                             RecordPlaces* places) {
  switch (kind) {
    case kNdb:
      return LoadOneLineRecords<NdbRecord>(kind, ReadUsualNdbLine, ParseNdbLine, data, size,
                                           places);
    case kVor:
      return LoadOneLineRecords<VorRecord>(kind, ReadUsualVorLine, ParseVorLine, data, size,
                                           places);
    case kAirport: return LoadAirports(data, size, places);
    case kIntersection:
      return LoadOneLineRecords<PointRecord>(kind, ReadUsualIntersectionLine,
                                             ParseIntersectionLine, data, size, places);
    case kSupplemental:
      return LoadOneLineRecords<PointRecord>(kind, ReadUsualSupplementalLine,
                                             ParseSupplementalLine, data, size, places);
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
  RecordKeys keys;  // none taken: worked out from the array
  if (!SortByIdent(g_nav_db.intersections, static_cast<int32_t>(n), &keys)) return -1;
  return static_cast<int32_t>(n);
}

bool LoadDatabase(const char* root) {
  EnterDatabaseLock();
  bool ok = true;
  for (int k = 0; k < kWaypointKindCount; ++k) AllocateRecords(static_cast<WaypointKind>(k), 0);
  SetDatabasePaths(root);
  const DatabasePaths& paths = CurrentDatabasePaths();

  FileBytes bytes;  // one buffer for the five files, released after them
  RecordPlaces places;  // what the index build needs of each record, taken as it is read
  for (int k = 0; k < kWaypointKindCount; ++k) {
    WaypointKind kind = static_cast<WaypointKind>(k);
    if (kind == kIntersection && ExternalIntersectionsWanted()) {
      char isec[plat::kMaxPath];
      if (DataFilePath("isec.txt", isec, sizeof isec) && ReadWholeFile(isec, &bytes)) {
        ok = LoadIsecFromBytes(bytes.data.get(), bytes.size) >= 0 && ok;
      }
      continue;
    }
    if (!ReadWholeFile(paths.files[k], &bytes)) continue;
    ok = LoadRecordsFromBytes(kind, bytes.data.get(), bytes.size, &places) >= 0 && ok;
  }
  bytes = FileBytes{};

  ok = LoadUserWaypoints() && ok;
  // Memory that ran out may have left an array unsorted: then its order is looked at.
  ok = BuildIndexes(ok ? kArraysSorted : kArraysUnchecked, &places) && ok;
  LeaveDatabaseLock();
  LoadVariationGrid(root);
  AnnounceDatabaseNews(kDatabaseLoaded);
  return ok;
}

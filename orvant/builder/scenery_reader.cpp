// Current-format scenery files: section table, subsection tables, name lists and the records of
// airports, VOR stations, NDBs, waypoints and marker beacons.
#include "builder/scenery_reader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "builder/byte_reader.h"
#include "builder/record_text.h"
#include "builder/scenery_ident.h"
#include "builder/scenery_text.h"
#include "navdb/records.h"
#include "navdb/text_lines.h"

namespace {

// Decoded idents go into the database lines as small texts, copied whole from their buffers.
static_assert(kSceneryIdentCap >= kSmallTextRoom);

// Section types.
constexpr uint32_t kSectionAirports = 3;
constexpr uint32_t kSectionVors = 19;
constexpr uint32_t kSectionNdbs = 23;
constexpr uint32_t kSectionMarkers = 24;
constexpr uint32_t kSectionWaypoints = 34;
constexpr uint32_t kSectionNameList = 39;

// Sub-record ids.
constexpr uint16_t kSubRunway = 4;
constexpr uint16_t kSubCom = 18;
constexpr uint16_t kSubName = 25;

constexpr size_t kSectionEntrySize = 20;
constexpr size_t kSubsectionEntrySize = 16;
constexpr size_t kRecordHeaderSize = 6;  // u16 id, u32 size (the size includes these bytes)

// Smallest records that hold every field read from them.
constexpr size_t kNameListHeaderSize = 42;
constexpr size_t kAirportHeaderSize = 52;
constexpr size_t kRunwaySize = 52;
constexpr size_t kComSize = 12;
constexpr size_t kVorSize = 40;
constexpr size_t kNdbSize = 40;
constexpr size_t kWaypointSize = 28;
constexpr size_t kMarkerSize = 26;
constexpr size_t kIdentEntrySize = 20;

// Coordinates: longitude 0..805306368 spans 360 degrees from -180 (v * 360 / 805306368 - 180),
// latitude 0..536870912 spans 180 degrees from +90 southwards (90 - v * 180 / 536870912);
// altitude in millimetres, signed (a field below sea level holds a negative count in two's
// complement). Positions are binary fractions: 360 / 805306368 is 15 / 2^25 and
// 180 / 536870912 is 45 / 2^27, so each is written as its exact numerator over 2^25 or 2^27,
// the same "%f" text as that of the double computed by the formulas (which hold them exactly).
ExactFixed Longitude(uint32_t v) { return ExactFixed{15 * int64_t{v} - (int64_t{180} << 25), 25}; }
ExactFixed Latitude(uint32_t v) { return ExactFixed{(int64_t{90} << 27) - 45 * int64_t{v}, 27}; }
MilliFixed Altitude(uint32_t v) { return MilliFixed{static_cast<int32_t>(v)}; }

// The files store the variation as 0..360 with west positive; the database has east positive.
double Variation(float m) { return m < 180.0f ? -static_cast<double>(m) : 360.0 - m; }

// Limits the work of one pass over the file: a well-formed file has disjoint subsection tables
// and disjoint subsection data, so no pass needs more entries or bytes than the file holds.
struct WalkBudget {
  uint64_t entries;
  uint64_t bytes;
};

// One name table inside the name-list record: count u32 string offsets, each counted from the
// end of the table.
struct NameTable {
  uint64_t offset;
  uint32_t count;
};

struct SceneryNameList {
  ByteView record;  // the name-list record, cut to the bytes present
  NameTable countries, cities, airports;
  uint64_t idents_offset;
  uint32_t ident_count;
  // (packed airport ident << 32 | entry index) of every ident entry present, in ascending order:
  // the first entry of an ident is the first of its run.
  std::vector<uint64_t> by_ident;
};

// The entry index of a packed airport ident (its first entry), or -1.
int64_t FindIdentEntry(const SceneryNameList& list, uint32_t packed) {
  const uint64_t key = uint64_t{packed} << 32;
  auto at = std::lower_bound(list.by_ident.begin(), list.by_ident.end(), key);
  if (at == list.by_ident.end() || (*at >> 32) != packed) return -1;
  return static_cast<int64_t>(*at & 0xFFFFFFFFu);
}

void AppendNameAt(RecordText* out, const SceneryNameList& list, const NameTable& table,
                  uint32_t index) {
  if (index >= table.count) return;
  uint64_t slot = table.offset + 4ull * index;
  if (!InView(list.record, slot, 4)) return;
  uint64_t text = table.offset + 4ull * table.count + U32At(list.record, slot);
  ByteView bytes;
  if (!ClippedView(list.record, text, kMaxSceneryName, &bytes)) return;
  AppendSceneryName(out, bytes);
}

// Walks a subsection table; calls fn(data) for each subsection's data, cut to the bytes present.
template <typename Fn>
void ForEachSubsection(ByteView file, ByteView section_entry, WalkBudget* budget, Fn fn) {
  uint32_t count = U32At(section_entry, 8);
  uint32_t table = U32At(section_entry, 12);
  for (uint32_t i = 0; i < count; ++i) {
    if (budget->entries == 0) return;
    --budget->entries;
    ByteView entry;
    if (!SubView(file, table + uint64_t{kSubsectionEntrySize} * i, kSubsectionEntrySize, &entry))
      return;  // the table reaches past the end of the file
    ByteView data;
    if (!ClippedView(file, U32At(entry, 8), U32At(entry, 12), &data)) continue;
    if (data.size > budget->bytes) return;
    budget->bytes -= data.size;
    fn(data);
  }
}

// Walks the records of a subsection's data: fn(record) with the record's own bytes.
template <typename Fn>
void ForEachRecord(ByteView data, Fn fn) {
  uint64_t at = 0;
  while (InView(data, at, kRecordHeaderSize)) {
    uint32_t size = U32At(data, at + 2);
    if (size < kRecordHeaderSize || !InView(data, at, size)) return;  // ends this subsection
    fn(ByteView{data.data + at, size});
    at += size;
  }
}

// Walks the sub-records of a record from a start offset; fn(id, sub-record bytes).
template <typename Fn>
void ForEachSubRecord(ByteView record, uint64_t from, Fn fn) {
  uint64_t at = from;
  while (InView(record, at, kRecordHeaderSize)) {
    uint32_t size = U32At(record, at + 2);
    if (size < kRecordHeaderSize || !InView(record, at, size)) return;
    fn(U16At(record, at), ByteView{record.data + at, size});
    at += size;
  }
}

// Walks the sections of a given type in table order.
template <typename Fn>
void ForEachSection(ByteView file, Fn fn) {
  uint32_t table = U32At(file, 4);
  uint32_t count = U32At(file, 20);
  for (uint32_t i = 0; i < count; ++i) {
    ByteView entry;
    if (!SubView(file, table + uint64_t{kSectionEntrySize} * i, kSectionEntrySize, &entry)) return;
    fn(U32At(entry, 0), entry);
  }
}

// The last well-formed name-list record of the file, with its lookup of airport idents.
bool FindNameList(ByteView file, SceneryNameList* list) {
  ByteView last{nullptr, 0};
  WalkBudget budget{file.size / kSubsectionEntrySize + 1, file.size};
  ForEachSection(file, [&](uint32_t type, ByteView entry) {
    if (type != kSectionNameList) return;
    ForEachSubsection(file, entry, &budget, [&](ByteView data) {
      // The name list's own size field is not relied on (some compilers leave it 0): its
      // tables and texts are read anywhere inside its subsection's data, and only there.
      if (data.size < kNameListHeaderSize) return;
      last = data;
    });
  });
  if (last.data == nullptr) return false;
  list->record = last;
  list->countries = NameTable{U32At(last, 22), U16At(last, 8)};
  list->cities = NameTable{U32At(last, 30), U16At(last, 12)};
  list->airports = NameTable{U32At(last, 34), U16At(last, 14)};
  list->idents_offset = U32At(last, 38);
  list->ident_count = U16At(last, 16);
  list->by_ident.clear();
  for (uint32_t i = 0; i < list->ident_count; ++i) {
    uint64_t at = list->idents_offset + uint64_t{kIdentEntrySize} * i;
    if (!InView(last, at, kIdentEntrySize)) break;
    list->by_ident.push_back(uint64_t{U32At(last, at + 8)} << 32 | i);
  }
  std::sort(list->by_ident.begin(), list->by_ident.end());
  return true;
}

// Room left for names on a one-line record that starts at start in text: the loader reads lines
// of at most kRecordLineMax characters, so a VOR or NDB line is kept within that by cutting its
// names.
size_t NameRoom(const RecordText& text, size_t start, size_t still_to_come) {
  const size_t used = text.size - start + still_to_come;
  return used < kRecordLineMax ? kRecordLineMax - used : 0;
}

// Appends "<open><name><close>" with the name cut to what *room leaves; nothing when not even
// the brackets fit. Takes what was written from *room.
void PutNameWithin(RecordText* text, std::string_view open, ByteView name, std::string_view close,
                   size_t* room) {
  const size_t frame = open.size() + close.size();
  if (*room < frame) return;
  const size_t before = text->size;
  Put(text, open);
  const size_t cap = *room - frame;
  AppendSceneryName(text, ByteView{name.data, name.size < cap ? name.size : cap});
  Put(text, close);
  *room -= text->size - before;
}

// Each writer below writes its record straight into its file's text.

void WriteAirport(ByteView rec, const SceneryNameList* names, SceneryOutput* out) {
  if (rec.size < kAirportHeaderSize) return;
  uint32_t packed = U32At(rec, 40);
  char ident_text[kSceneryIdentCap];
  const SmallText ident{ident_text, DecodePackedIdent(packed, ident_text)};
  int64_t entry = names ? FindIdentEntry(*names, packed) : -1;
  uint64_t at = entry >= 0 ? names->idents_offset + uint64_t{kIdentEntrySize} * entry : 0;
  RecordText* text = StartRecord(out, kAirportFile);
  Put(text, "Lon=[", Longitude(U32At(rec, 12)), "] Lat=[", Latitude(U32At(rec, 16)),
      "] Alt=[", Altitude(U32At(rec, 20)), "] ICAO_ID=[", ident, "] NAME=[");
  if (entry >= 0) AppendNameAt(text, *names, names->airports, U16At(names->record, at + 6));
  Put(text, "] CITY=[");
  if (entry >= 0) AppendNameAt(text, *names, names->cities, U16At(names->record, at + 4));
  Put(text, "] COUNTRY=[");
  if (entry >= 0) AppendNameAt(text, *names, names->countries, U8At(names->record, at + 1));
  Put(text, "] MV=[", Fixed{Variation(F32At(rec, 36)), 2}, "]", LineBreak(out));
  int runways = 0, coms = 0;
  ForEachSubRecord(rec, kAirportHeaderSize, [&](uint16_t id, ByteView sub) {
    if (id == kSubRunway && sub.size >= kRunwaySize) {
      uint16_t surface = U16At(sub, 6);
      // Hard surfaces only: concrete 0, asphalt 4, bituminous 17, tarmac 18, brick 23.
      if (surface != 0 && surface != 4 && surface != 17 && surface != 18 && surface != 23) return;
      Put(text, "RNW", Int{++runways}, "=[SRF={HRD} rLat={", Latitude(U32At(sub, 24)),
          "} rLon={", Longitude(U32At(sub, 20)), "} PN={", Int{U8At(sub, 8)},
          "} PD={", Int{U8At(sub, 9)}, "} SN={", Int{U8At(sub, 10)}, "} SD={", Int{U8At(sub, 11)},
          "} LEN={", FloatFixed{F32At(sub, 32)}, "} WID={", FloatFixed{F32At(sub, 36)},
          "} HDG={", FloatFixed{F32At(sub, 40)}, "} PF={", Int{U8At(sub, 51)},
          "} LF={", Int{U8At(sub, 50)}, "}] ");
    } else if (id == kSubCom && sub.size >= kComSize) {
      Put(text, "COM", Int{++coms}, "=[TYPE={", Int{U16At(sub, 6)}, "} FREQ={",
          Unsigned{U32At(sub, 8), 1}, "}] ");
    }
  });
  Put(text, "RNWS=[", Int{runways}, "] COMS=[", Int{coms}, "]", LineBreak(out));
  EndRecord(out, kAirportFile);
}

void WriteVor(ByteView rec, SceneryOutput* out) {
  if (rec.size < kVorSize) return;
  uint8_t type = U8At(rec, 6);
  if (type == kVorClassIls) return;  // an ILS, not a VOR
  char ident_text[kSceneryIdentCap], region_text[kSceneryIdentCap], airport_text[kSceneryIdentCap];
  const SmallText ident{ident_text, DecodePackedIdent(U32At(rec, 32), ident_text)};
  const SmallText region{region_text, DecodeRegionOfWord(U32At(rec, 36), region_text)};
  const SmallText airport{airport_text, DecodeAirportOfWord(U32At(rec, 36), airport_text)};
  RecordText* text = StartRecord(out, kVorFile);
  const size_t start = text->size;
  Put(text, "Lon=[", Longitude(U32At(rec, 8)), "] Lat=[", Latitude(U32At(rec, 12)),
      "] FREQ=[", Unsigned{U32At(rec, 20), 1}, "] TYPE=[", Int{type}, "] ICAO_ID=[", ident,
      "] Alt=[", Altitude(U32At(rec, 16)), "] REG_ID=[", region, "] APT_ID=[", airport,
      "] ");
  // The line's end is made first, so that the names take only the room it leaves.
  const size_t names_at = text->size;
  Put(text, "DME=[", (U8At(rec, 7) & 0x10) ? "YES" : "NO", "] MV=[",
      Fixed{Variation(F32At(rec, 28)), 2}, "]");
  const size_t tail_size = text->size - names_at;
  char tail[kFixedTextCap + 16];
  std::memcpy(tail, text->bytes.get() + names_at, tail_size < sizeof tail ? tail_size : 0);
  text->size = names_at;
  size_t room = NameRoom(*text, start, tail_size);
  ForEachSubRecord(rec, kVorSize, [&](uint16_t id, ByteView sub) {
    if (id != kSubName) return;
    PutNameWithin(text, "NAME=[",
                  ByteView{sub.data + kRecordHeaderSize, sub.size - kRecordHeaderSize}, "] ",
                  &room);
  });
  Put(text, std::string_view(tail, tail_size < sizeof tail ? tail_size : 0), LineBreak(out));
  EndRecord(out, kVorFile);
}

void WriteNdb(ByteView rec, SceneryOutput* out) {
  if (rec.size < kNdbSize) return;
  char ident_text[kSceneryIdentCap], region_text[kSceneryIdentCap], airport_text[kSceneryIdentCap];
  const SmallText ident{ident_text, DecodePackedIdent(U32At(rec, 32), ident_text)};
  const SmallText region{region_text, DecodeRegionOfWord(U32At(rec, 36), region_text)};
  const SmallText airport{airport_text, DecodeAirportOfWord(U32At(rec, 36), airport_text)};
  RecordText* text = StartRecord(out, kNdbFile);
  const size_t start = text->size;
  Put(text, "Lon=[", Longitude(U32At(rec, 12)), "] Lat=[", Latitude(U32At(rec, 16)),
      "] ICAO_ID=[", ident, "] Type=[", Int{U16At(rec, 6)}, "] REGION_ID=[", region,
      "] APT_ID=[", airport, "] FREQ=[", Unsigned{U32At(rec, 8), 8}, "] ");
  // One name per line: a second name sub-record would otherwise start a line of its own.
  bool named = false;
  ForEachSubRecord(rec, kNdbSize, [&](uint16_t id, ByteView sub) {
    if (id != kSubName || named) return;
    named = true;
    size_t room = NameRoom(*text, start, 0);
    PutNameWithin(text, "NAME=[",
                  ByteView{sub.data + kRecordHeaderSize, sub.size - kRecordHeaderSize}, "]",
                  &room);
  });
  Put(text, LineBreak(out));
  EndRecord(out, kNdbFile);
}

// Waypoints and markers whose ident is one character long or starts with "0" are not
// navigation points the pilot can enter.
bool UsableIdent(SmallText ident) { return ident.bytes[0] != '0' && ident.size > 1; }

void WriteWaypoint(ByteView rec, SceneryOutput* out) {
  if (rec.size < kWaypointSize) return;
  char ident_text[kSceneryIdentCap], region_text[kSceneryIdentCap], airport_text[kSceneryIdentCap];
  const SmallText ident{ident_text, DecodePackedIdent(U32At(rec, 20), ident_text)};
  if (!UsableIdent(ident)) return;
  const SmallText region{region_text, DecodeRegionOfWord(U32At(rec, 24), region_text)};
  const SmallText airport{airport_text, DecodeAirportOfWord(U32At(rec, 24), airport_text)};
  uint8_t type = U8At(rec, 6);
  // Type 2 is a supplemental waypoint; the others are intersections.
  const DatabaseFile file = type == 2 ? kSupplementalFile : kIntersectionFile;
  RecordText* text = StartRecord(out, file);
  Put(text, "Lon=[", Longitude(U32At(rec, 8)), "] Lat=[", Latitude(U32At(rec, 12)),
      "] ICAO_ID=[", ident, "] REG_ID=[", region, "] APT_ID=[", airport, "] TYPE=[", Int{type},
      "] ROUTES=[", Int{U8At(rec, 7)}, "]");
  if (file == kSupplementalFile) {
    Put(text, LineBreak(out));
  } else {
    Put(text, " SUB_TYPE=[WPT]", LineBreak(out));
  }
  EndRecord(out, file);
}

void WriteMarker(ByteView rec, SceneryOutput* out) {
  if (rec.size < kMarkerSize) return;
  char ident_text[kSceneryIdentCap], region_text[kSceneryIdentCap];
  const SmallText ident{ident_text, DecodePackedIdent(U32At(rec, 20), ident_text)};
  if (!UsableIdent(ident)) return;
  const SmallText region{region_text, DecodePackedIdent(U16At(rec, 24), region_text)};
  RecordText* text = StartRecord(out, kIntersectionFile);
  Put(text, "Lon=[", Longitude(U32At(rec, 8)), "] Lat=[", Latitude(U32At(rec, 12)),
      "] ICAO_ID=[", ident, "] REGION_ID=[", region, "] TYPE=[", Int{U8At(rec, 7)},
      "] SUB_TYPE=[MRK]", LineBreak(out));
  EndRecord(out, kIntersectionFile);
}

}  // namespace

void ReadSceneryFile(const uint8_t* data, size_t size, SceneryOutput* out) {
  ByteView file{data, data ? size : 0};
  if (!InView(file, 0, 24)) return;

  SceneryNameList names;
  bool have_names = FindNameList(file, &names);

  WalkBudget budget{file.size / kSubsectionEntrySize + 1, file.size};
  ForEachSection(file, [&](uint32_t type, ByteView entry) {
    if (type != kSectionWaypoints && type != kSectionAirports && type != kSectionVors &&
        type != kSectionNdbs && type != kSectionMarkers)
      return;
    ForEachSubsection(file, entry, &budget, [&](ByteView sub) {
      ForEachRecord(sub, [&](ByteView rec) {
        switch (type) {
          case kSectionWaypoints: WriteWaypoint(rec, out); break;
          case kSectionAirports: WriteAirport(rec, have_names ? &names : nullptr, out); break;
          case kSectionVors: WriteVor(rec, out); break;
          case kSectionNdbs: WriteNdb(rec, out); break;
          case kSectionMarkers: WriteMarker(rec, out); break;
        }
      });
    });
  });
}

bool ReadSceneryFileAt(const char* path, SceneryOutput* out) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, &bytes)) return false;
  ReadSceneryFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
  return true;
}

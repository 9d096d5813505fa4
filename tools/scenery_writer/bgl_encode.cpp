// Scenery file encoders.
#include "bgl_encode.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Little-endian writer: u16 and u32 emit the low byte first. put_u16 and put_u32 overwrite bytes
// already written, so their offset plus width must lie inside b.
struct Bytes {
  std::vector<uint8_t> b;
  size_t size() const { return b.size(); }
  void u8(uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
  void u16(uint32_t v) { u8(v); u8(v >> 8); }
  void u32(uint32_t v) { u16(v); u16(v >> 16); }
  // Writes the four bytes of the value narrowed to a float, so only float precision survives.
  void f32(double d) {
    float f = static_cast<float>(d);
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
  void zeros(size_t n) { b.insert(b.end(), n, 0); }
  void text(const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }
  void put_u16(size_t at, uint32_t v) { b[at] = uint8_t(v); b[at + 1] = uint8_t(v >> 8); }
  void put_u32(size_t at, uint32_t v) { put_u16(at, v); put_u16(at + 2, v >> 16); }
  void append(const Bytes& o) { b.insert(b.end(), o.b.begin(), o.b.end()); }
};

// Millimetres, signed: below sea level in the two's complement of the 32-bit field.
uint32_t EncodeAltitude(double metres) {
  // Example: -12.5 m becomes -12500, written as 4294954796 in the unsigned field.
  return static_cast<uint32_t>(static_cast<int32_t>(std::llround(metres * 1000.0)));
}
// 0..360 with west positive, as the files keep it.
double EncodeVariation(double east) { return east <= 0 ? -east : 360.0 - east; }

// Region and airport ident in one word: region in the low 11 bits, airport in bits 11..31.
uint32_t RegionAirportWord(const std::string& region, const std::string& airport) {
  // EncodeIdent shifts left by 5, so >> 5 recovers the base-38 value. A two-letter region is at
  // most 37 * 38 + 37 = 1443, which fits the 11 bits.
  uint32_t r = region.empty() ? 0 : EncodeIdent(region) >> 5;
  uint32_t a = airport.empty() ? 0 : EncodeIdent(airport) >> 5;
  return (r & 0x7FF) | (a << 11);
}

// A record: u16 id, u32 size (patched), then the body.
size_t BeginRecord(Bytes* out, uint16_t id) {
  // Returns the record's start offset. The size field at start + 2 stays 0 until EndRecord patches
  // it.
  size_t at = out->size();
  out->u16(id);
  out->u32(0);
  return at;
}
// The size counts the 6-byte header and everything written since, nested records included, so a
// parent must be ended after its children.
void EndRecord(Bytes* out, size_t at) { out->put_u32(at + 2, static_cast<uint32_t>(out->size() - at)); }

void NameSubRecord(Bytes* out, const std::string& name) {
  // The name's bytes follow with no terminator; its length is known only from the record size.
  size_t at = BeginRecord(out, 25);
  out->text(name);
  EndRecord(out, at);
}

// Offsets in the comments count from the record start, the 6-byte header included.
void Runway(Bytes* out, const RunwayDesc& r) {
  size_t at = BeginRecord(out, 4);
  out->u16(r.surface);
  out->u8(r.primary_number);
  out->u8(r.primary_designator);
  out->u8(r.secondary_number);
  out->u8(r.secondary_designator);
  out->zeros(8);                   // 12..19: ILS idents, not used here
  out->u32(EncodeLongitude(r.lon));  // 20
  out->u32(EncodeLatitude(r.lat));   // 24
  out->u32(0);                       // 28: elevation
  out->f32(r.length);                // 32
  out->f32(r.width);                 // 36
  out->f32(r.heading);               // 40
  out->zeros(6);                     // 44..49: pattern altitude, markings
  out->u8(r.lf);                     // 50
  out->u8(r.pf);                     // 51
  EndRecord(out, at);
}

void Com(Bytes* out, const ComDesc& c) {
  size_t at = BeginRecord(out, 18);
  out->u16(c.type);
  out->u32(c.freq);
  EndRecord(out, at);
}

void Airport(Bytes* out, const AirportDesc& a) {
  size_t at = BeginRecord(out, 0x3C);
  // The counts are single bytes.
  out->u8(a.runways.size());  // 6: counts, not read by the navigator
  out->u8(a.coms.size());
  out->zeros(4);              // 8..11
  out->u32(EncodeLongitude(a.lon));  // 12
  out->u32(EncodeLatitude(a.lat));   // 16
  out->u32(EncodeAltitude(a.alt));   // 20
  out->zeros(12);                    // 24..35: tower position, range
  out->f32(EncodeVariation(a.variation));  // 36
  out->u32(EncodeIdent(a.ident));          // 40
  out->u32(0);                             // 44: region
  out->u32(0);                             // 48
  size_t r = 0, c = 0;
  // With no order, all runways are written and then all coms. Otherwise each 0 takes the next
  // runway and each 1 the next com. A kind with nothing left, or any other value, is skipped, and
  // items the order never reaches are not written.
  if (a.order.empty()) {
    for (const RunwayDesc& rw : a.runways) Runway(out, rw);
    for (const ComDesc& cm : a.coms) Com(out, cm);
  } else {
    for (int kind : a.order) {
      if (kind == 0 && r < a.runways.size()) Runway(out, a.runways[r++]);
      if (kind == 1 && c < a.coms.size()) Com(out, a.coms[c++]);
    }
  }
  EndRecord(out, at);
}

void Vor(Bytes* out, const VorDesc& v) {
  size_t at = BeginRecord(out, 19);
  out->u8(v.type);
  // Bit 0x01 is always set and 0x10 is added with DME, giving 0x11 or 0x01.
  out->u8(v.dme ? 0x10 | 0x01 : 0x01);
  out->u32(EncodeLongitude(v.lon));
  out->u32(EncodeLatitude(v.lat));
  out->u32(EncodeAltitude(v.alt));
  out->u32(v.freq);
  out->f32(74080.0);  // 24: range, metres
  out->f32(EncodeVariation(v.variation));
  out->u32(EncodeIdent(v.ident));
  out->u32(RegionAirportWord(v.region, v.airport));
  for (const std::string& n : v.names) NameSubRecord(out, n);
  EndRecord(out, at);
}

void Ndb(Bytes* out, const NdbDesc& n) {
  size_t at = BeginRecord(out, 23);
  out->u16(n.type);
  out->u32(n.freq);
  out->u32(EncodeLongitude(n.lon));
  out->u32(EncodeLatitude(n.lat));
  out->u32(EncodeAltitude(n.alt));
  out->f32(27780.0);  // 24: range
  out->f32(EncodeVariation(n.variation));
  out->u32(EncodeIdent(n.ident));
  out->u32(RegionAirportWord(n.region, n.airport));
  for (const std::string& name : n.names) NameSubRecord(out, name);
  EndRecord(out, at);
}

void Marker(Bytes* out, const MarkerDesc& m) {
  size_t at = BeginRecord(out, 24);
  out->u8(0);  // 6: heading byte
  out->u8(m.type);
  out->u32(EncodeLongitude(m.lon));
  out->u32(EncodeLatitude(m.lat));
  out->u32(EncodeAltitude(m.alt));
  out->u32(EncodeIdent(m.ident));
  // A two-letter region shifted by 5 is at most 46 176, so it fits the 16-bit field.
  out->u16(m.region.empty() ? 0 : EncodeIdent(m.region));
  out->u16(0);
  EndRecord(out, at);
}

void Waypoint(Bytes* out, const WaypointDesc& w) {
  size_t at = BeginRecord(out, 34);
  out->u8(w.type);
  out->u8(w.routes);
  out->u32(EncodeLongitude(w.lon));
  out->u32(EncodeLatitude(w.lat));
  out->f32(EncodeVariation(w.variation));
  out->u32(EncodeIdent(w.ident));
  out->u32(RegionAirportWord(w.region, w.airport));
  EndRecord(out, at);
}

// Unique texts in first-seen order.
struct TextTable {
  std::vector<std::string> texts;
  std::map<std::string, uint32_t> index;
  uint32_t Add(const std::string& s) {
    auto it = index.find(s);
    if (it != index.end()) return it->second;
    texts.push_back(s);
    return index[s] = static_cast<uint32_t>(texts.size() - 1);
  }
};

// A name table: count u32 offsets (from the table's end) followed by the NUL-terminated texts.
void NameTable(Bytes* out, const TextTable& t) {
  // Example: "AB" and "C" give offsets 0 and 3, followed by the bytes A B 0 C 0.
  uint32_t off = 0;
  for (const std::string& s : t.texts) {
    out->u32(off);
    off += static_cast<uint32_t>(s.size() + 1);
  }
  for (const std::string& s : t.texts) {
    out->text(s);
    out->u8(0);
  }
}

// The name list of a file's airports: regions, countries, states (none), cities, airport names
// and one 20-byte ident entry per airport.
Bytes NameList(const std::vector<AirportDesc>& airports) {
  TextTable regions, countries, states, cities, names;
  struct Entry { uint32_t region, country, city, name, ident; };
  std::vector<Entry> entries;
  for (const AirportDesc& a : airports) {
    // Without a region, the region is taken from the first two characters of the ident.
    std::string region = a.region.empty() ? a.ident.substr(0, 2) : a.region;
    entries.push_back(Entry{regions.Add(region), countries.Add(a.country), cities.Add(a.city),
                            names.Add(a.name), EncodeIdent(a.ident)});
  }
  Bytes r;
  // Layout: the 6-byte header, six u16 counts, six u32 offsets (five tables, then the entries),
  // the tables, then one entry per airport.
  size_t at = BeginRecord(&r, 0x27);
  r.u16(regions.texts.size());
  r.u16(countries.texts.size());
  r.u16(states.texts.size());
  r.u16(cities.texts.size());
  r.u16(names.texts.size());
  r.u16(entries.size());
  size_t offsets = r.size();
  r.zeros(24);  // six table offsets, patched below
  const TextTable* tables[5] = {&regions, &countries, &states, &cities, &names};
  for (int i = 0; i < 5; ++i) {
    // Each offset is patched as its table starts and is measured from the record start.
    r.put_u32(offsets + 4 * i, static_cast<uint32_t>(r.size() - at));
    NameTable(&r, *tables[i]);
  }
  r.put_u32(offsets + 20, static_cast<uint32_t>(r.size() - at));
  for (const Entry& e : entries) {
    // Each entry is 1 + 1 + 2 + 2 + 2 + 4 + 8 = 20 bytes. The region and country indexes get one
    // byte each.
    r.u8(e.region);
    r.u8(e.country);
    r.u16(0);  // state
    r.u16(e.city);
    r.u16(e.name);
    r.u32(e.ident);
    r.zeros(8);
  }
  EndRecord(&r, at);
  return r;
}

struct Section {
  uint32_t type;
  Bytes data;       // the records, in one subsection
  uint32_t records;
};

}  // namespace

// Base 38, first character most significant: digits map to 2..11, A..Z to 12..37, and anything
// else to 0, with the result shifted left 5. Example: "AB" gives 12 * 38 + 13 = 469, shifted to
// 15008. A text starting with "0x" is read as hex and returned unshifted.
uint32_t EncodeIdent(const std::string& ident) {
  if (ident.size() > 2 && ident[0] == '0' && ident[1] == 'x')
    return static_cast<uint32_t>(std::strtoul(ident.c_str() + 2, nullptr, 16));
  uint32_t v = 0;
  for (char ch : ident) {
    unsigned char c = static_cast<unsigned char>(ch);
    uint32_t d = (c >= '0' && c <= '9') ? c - '0' + 2 : (c >= 'A' && c <= 'Z') ? c - 'A' + 12 : 0;
    v = v * 38 + d;
  }
  return v << 5;
}

uint32_t EncodeLongitude(double lon) {
  // Maps -180..180 linearly onto 0..805306368, so 0 degrees gives 402653184; results below 0 are
  // clamped to 0.
  double v = std::llround((lon + 180.0) * (805306368.0 / 360.0));
  return static_cast<uint32_t>(v < 0 ? 0 : v);
}

uint32_t EncodeLatitude(double lat) {
  // North is 0 and south 536870912: latitude 90 gives 0 and latitude 0 gives 268435456.
  double v = std::llround((90.0 - lat) * (536870912.0 / 180.0));
  return static_cast<uint32_t>(v < 0 ? 0 : v);
}

std::vector<uint8_t> EncodeSceneryFile(const SceneryFileDesc& desc) {
  std::vector<Section> sections;
  auto add = [&](uint32_t type) -> Section& {
    sections.push_back(Section{type, {}, 0});
    return sections.back();
  };
  // Sections come in a fixed order (name list, waypoints, airports, VORs, NDBs, markers) and empty
  // kinds are left out. The name list is a single record covering all airports.
  if (desc.name_list && !desc.airports.empty()) {
    Section& s = add(39);
    s.data = NameList(desc.airports);
    s.records = 1;
  }
  if (!desc.waypoints.empty()) {
    Section& s = add(34);
    for (const WaypointDesc& w : desc.waypoints) Waypoint(&s.data, w);
    s.records = desc.waypoints.size();
  }
  if (!desc.airports.empty()) {
    Section& s = add(3);
    for (const AirportDesc& a : desc.airports) Airport(&s.data, a);
    s.records = desc.airports.size();
  }
  if (!desc.vors.empty()) {
    Section& s = add(19);
    for (const VorDesc& v : desc.vors) Vor(&s.data, v);
    s.records = desc.vors.size();
  }
  if (!desc.ndbs.empty()) {
    Section& s = add(23);
    for (const NdbDesc& n : desc.ndbs) Ndb(&s.data, n);
    s.records = desc.ndbs.size();
  }
  if (!desc.markers.empty()) {
    Section& s = add(24);
    for (const MarkerDesc& m : desc.markers) Marker(&s.data, m);
    s.records = desc.markers.size();
  }

  // Header (56 bytes), section table, subsection tables (one subsection per section), data.
  const uint32_t header = 56;
  // Example with three sections: the section table sits at 56, the subsection tables at 116 and
  // the data at 164.
  uint32_t subtables = header + 20 * static_cast<uint32_t>(sections.size());
  uint32_t data_at = subtables + 16 * static_cast<uint32_t>(sections.size());
  Bytes out;
  out.u32(0x19920201);  // first 16-bit value 513
  out.u32(header);      // 4: section table offset
  out.zeros(12);        // 8..19: file time, header stamp
  out.u32(sections.size());  // 20
  // Pads the 24 bytes written so far out to the 56-byte header.
  out.zeros(header - 24);
  // Each 20-byte entry gives the type, the subsection count and the offset and byte size of its
  // one 16-byte subsection entry.
  for (size_t i = 0; i < sections.size(); ++i) {
    out.u32(sections[i].type);
    out.u32(1);  // subsection entries of 16 bytes
    out.u32(1);
    out.u32(subtables + 16 * static_cast<uint32_t>(i));
    out.u32(16);
  }
  // Data offsets accumulate in the same order in which the data is appended below; the layout
  // depends on that match.
  uint32_t at = data_at;
  for (const Section& s : sections) {
    out.u32(0);  // cell id
    out.u32(s.records);
    out.u32(at);
    out.u32(s.data.size());
    at += s.data.size();
  }
  for (const Section& s : sections) out.append(s.data);
  return out.b;
}

std::vector<uint8_t> EncodeOldSceneryFile(const OldSceneryFileDesc& desc) {
  // lo and hi span the VOR indexes. The table below has one 5-byte slot for every index between
  // them, used or not.
  int lo = 0, hi = 0;
  if (!desc.vors.empty()) {
    lo = hi = desc.vors.front().index;
    for (const OldVorDesc& v : desc.vors) {
      lo = std::min(lo, v.index);
      hi = std::max(hi, v.index);
    }
  }
  const uint32_t base = 168;
  // Layout from the base: frequency table, lists, facility records.
  std::map<int, std::vector<size_t>> by_index;
  for (size_t i = 0; i < desc.vors.size(); ++i) by_index[desc.vors[i].index].push_back(i);
  // Example: one VOR at index 3 and one at 5 give lo 3, hi 5, a 15-byte table, two 10-byte lists
  // (9 bytes per VOR plus a 0 end byte) and records starting at offset 35.
  uint32_t table_size = desc.vors.empty() ? 0 : 5 * (hi - lo + 1);
  uint32_t lists_size = 0;
  for (auto& [k, list] : by_index) lists_size += 9 * list.size() + 1;
  uint32_t records_at = table_size + lists_size;

  Bytes out;
  out.u16(desc.version);
  out.zeros(16);
  out.u32(base);  // 18
  out.u16(lo);    // 22
  out.u16(desc.vors.empty() ? (lo > 0 ? lo - 1 : 0) : hi);  // 24 (no entries: hi < lo or one)
  out.zeros(base - out.size());
  Bytes table, lists, records;
  for (int k = lo; !desc.vors.empty() && k <= hi; ++k) {
    auto it = by_index.find(k);
    if (it == by_index.end()) {
      // An index with no VOR gets flag 0 and offset 0.
      table.u8(0);
      table.u32(0);
      continue;
    }
    table.u8(1);
    // Offsets in the table and the lists count from base: lists start after the table, and records
    // after the table and all lists.
    table.u32(table_size + lists.size());
    for (size_t i : it->second) {
      const OldVorDesc& v = desc.vors[i];
      lists.u8(4);
      lists.zeros(4);
      lists.u32(records_at + records.size());
      // The scales are 10001750 per 180 degrees of latitude and 16777216 per 360 degrees of
      // longitude. Both keep 24 bits, so negatives wrap: longitude -90 gives -4194304, stored as
      // 12582912.
      int32_t lat = static_cast<int32_t>(std::lround(v.lat * 10001750.0 / 180.0));
      int32_t lon = static_cast<int32_t>(std::lround(v.lon * 16777216.0 / 360.0));
      uint32_t ulat = static_cast<uint32_t>(lat) & 0xFFFFFF, ulon = static_cast<uint32_t>(lon) & 0xFFFFFF;
      records.u8(4);
      records.u8(v.class_code);
      records.zeros(2);
      records.u8(v.dme ? 1 : 0);
      records.u16(ulat & 0xFFFF);
      records.u8(ulat >> 16);
      records.u16(ulon & 0xFFFF);
      records.u8(ulon >> 16);
      records.zeros(4);  // 11..14
      std::string ident = v.ident, name = v.name;
      // The ident is padded or cut to 5 bytes and the name to 24, so each record is 44 bytes.
      ident.resize(5, ' ');
      name.resize(24, ' ');
      records.text(ident);
      records.text(name);
    }
    lists.u8(0);
  }
  out.append(table);
  out.append(lists);
  out.append(records);
  return out.b;
}

double ModelVariation(int lon, int lat) {
  // A least-squares fit of low-order terms in longitude (once and twice round) times a quadratic
  // in latitude to the variation of about thirty places around the world in the mid-2000s; it
  // comes within about five degrees of them: west variation on the American east coast and in
  // the South Atlantic, east on the American west coast, in Alaska, Russia and New Zealand.
  static const double c[15] = {0.135,  0.624,  0.317,   -0.698, 7.756, -12.473, -12.024, 22.949,
                               -15.845, 7.721, 7.039, 10.678, 0.285, 5.42,   -10.068};
  // Longitudes above 180 become negative before conversion to radians. s runs from -1 at the south
  // pole to 1 at the north pole.
  double l = (lon > 180 ? lon - 360 : lon) * kPi / 180.0, s = lat / 90.0;
  double q[3] = {1, s, s * s};
  // The terms are the quadratic in s, then sin and cos of l and of 2l, each times 1, s and s
  // squared. Together they use all 15 coefficients in that order.
  double dec = c[0] + c[1] * s + c[2] * s * s;
  int at = 3;
  for (int k = 1; k <= 2; ++k) {
    for (double f : {std::sin(k * l), std::cos(k * l)}) {
      for (double qq : q) dec += c[at++] * f * qq;
    }
  }
  return std::clamp(dec, -40.0, 40.0);
}

std::vector<uint8_t> EncodeMagdec(const MagdecDesc& desc) {
  Bytes out;
  // A 136-byte zero header, then 360 longitude rows of 181 latitudes (-90..90), then 12 zero
  // bytes: 130 468 bytes in all.
  out.zeros(136);
  for (int i = 0; i < 360; ++i) {
    for (int j = 0; j <= 180; ++j) {
      // desc.model selects the fitted field; otherwise every cell gets desc.uniform.
      double deg = desc.model ? ModelVariation(i, j - 90) : desc.uniform;
      // Units are 360/65536 of a degree: 10 degrees gives 1820, and -10 gives -1820, stored as
      // 63716.
      long v = std::lround(deg * 65536.0 / 360.0);
      out.u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
  }
  out.zeros(12);
  return out.b;
}

/*
 * Generates a reproducible synthetic navigation world and writes it as six text files. A World
 * owns one seeded generator plus 400 random centres with two-letter regions. Every writer draws
 * from that same generator, so WriteWorld must call the writers in a fixed order for a seed to
 * give the same files. Writers place records near a centre through Place, keep what they wrote so
 * they can re-emit an occasional duplicate, and end each database file with a count trailer. Out
 * wraps each file so that a failed open or write is only reported when Close is called.
 */
#include "world_data.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// xoshiro256** seeded through splitmix64: the same numbers on every platform.
struct Random {
  // The generator state; the constructor fills all four words from successive splitmix64 steps of
  // the seed.
  uint64_t s[4];
  explicit Random(uint64_t seed) {
    for (uint64_t& v : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  // Keeps the top 53 bits of Next and scales them by 2^-53, giving a double in [0, 1) that never
  // reaches 1, so Below(n) stays in 0..n-1.
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Uniform(double a, double b) { return a + (b - a) * Unit(); }
  int Below(int n) { return static_cast<int>(Unit() * n); }
  bool Chance(double p) { return Unit() < p; }
  char Letter() { return static_cast<char>('A' + Below(26)); }
  char Digit() { return static_cast<char>('0' + Below(10)); }
};

struct Position {
  double lat, lon;
};

// Traffic gathers around centres (cities, regions); the rest is spread over the inhabited
// latitudes, uniformly by area.
struct World {
  Random rng;
  std::vector<Position> centres;
  std::vector<std::string> regions;  // a two-letter region per centre

  // The 400 centres and their regions take the first draws of the seed; regions are not unique,
  // since two centres can draw the same letters.
  explicit World(uint64_t seed) : rng(seed) {
    for (int i = 0; i < 400; ++i) {
      centres.push_back(SpreadPosition());
      std::string region;
      region += rng.Letter();
      region += rng.Letter();
      regions.push_back(region);
    }
  }

  Position SpreadPosition() {
    // Drawing uniformly in sin(latitude) between 56 S and 72 N makes the density proportional to
    // area, so fewer points land near the edge latitudes than near the equator.
    double s = rng.Uniform(std::sin(-56 * kPi / 180), std::sin(72 * kPi / 180));
    return {std::asin(s) * 180 / kPi, rng.Uniform(-180, 180)};
  }

  // A position and the index of the centre it belongs to.
  Position Place(int* centre) {
    *centre = rng.Below(static_cast<int>(centres.size()));
    // The centre index is drawn even for the 30 percent of spread positions, so every record still
    // gets a region from it.
    if (rng.Chance(0.3)) return SpreadPosition();
    const Position& c = centres[*centre];
    // Up to 6 degrees of latitude and 8 of longitude from the centre.
    double lat = c.lat + rng.Uniform(-6, 6);
    double lon = c.lon + rng.Uniform(-8, 8);
    Position p{lat, lon};
    if (p.lat > 85) p.lat = 85;
    if (p.lat < -85) p.lat = -85;
    // Longitude wraps instead of clamping: a centre at 175 plus 7 gives 182, written as -178,
    // while latitude near the poles is clamped to 85.
    if (p.lon > 180) p.lon -= 360;
    if (p.lon < -180) p.lon += 360;
    return p;
  }

  std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += rng.Letter();
    return s;
  }

  std::string Name(int min_words, int max_words) {
    static const char* kSyllables[] = {"BAR", "KO", "LIN", "MA", "NOR", "TE", "VAL", "RI",
                                       "SAN", "DO", "PER", "GA", "LU", "FEN", "HOL", "ZA"};
    std::string name;
    // Inclusive range: Name(1, 3) gives one to three words, each of two to four syllables from the
    // table.
    int words = min_words + rng.Below(max_words - min_words + 1);
    for (int w = 0; w < words; ++w) {
      if (w) name += ' ';
      int n = 2 + rng.Below(3);
      for (int i = 0; i < n; ++i) name += kSyllables[rng.Below(16)];
    }
    return name;
  }
};

// Buffered output file that remembers the first failure.
class Out {
 public:
  // A file that fails to open leaves f_ null; Print then does nothing, and ok and Close report
  // false.
  explicit Out(const std::filesystem::path& p) : f_(std::fopen(p.string().c_str(), "wb")) {
    // One MiB of full buffering for the many small Print calls.
    if (f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
  }
  ~Out() {
    if (f_) std::fclose(f_);
  }
  bool ok() const { return f_ != nullptr && !std::ferror(f_); }
  // The fclose result is checked because buffered data is only written, and a write error only
  // seen, when the buffer flushes; clearing f_ stops the destructor from closing twice.
  bool Close() {
    bool good = ok() && std::fclose(f_) == 0;
    f_ = nullptr;
    return good;
  }
  __attribute__((format(printf, 2, 3))) void Print(const char* fmt, ...) {
    if (!f_) return;
    va_list args;
    va_start(args, fmt);
    std::vfprintf(f_, fmt, args);
    va_end(args);
  }

 private:
  FILE* f_;
};

// The count as eight upper-case hex digits: 25000 records give 000061A8.
void Trailer(Out& out, int count) { out.Print("%.8X\r\n", static_cast<unsigned>(count)); }

struct Station {
  std::string ident;
  Position pos;
  unsigned long freq;
  int centre;
};

void WriteNdbs(World& w, int count, Out& out) {
  std::vector<Station> written;
  for (int i = 0; i < count; ++i) {
    Station s;
    // Two percent of records repeat an earlier beacon's ident, position, frequency and centre;
    // type, airport and name are drawn anew, and the repeat is not added to written.
    if (!written.empty() && w.rng.Chance(0.02)) {
      s = written[w.rng.Below(static_cast<int>(written.size()))];  // the same beacon again
    } else {
      s.pos = w.Place(&s.centre);
      s.ident = w.Letters(w.rng.Chance(0.4) ? 2 : 3);
      // 190 to 1749 kHz in whole kHz, stored in Hz; %.8lu pads to eight digits, so 190 kHz prints
      // as 00190000.
      s.freq = static_cast<unsigned long>(190 + w.rng.Below(1560)) * 1000ul;
      written.push_back(s);
    }
    std::string apt = w.rng.Chance(0.5) ? w.regions[s.centre] + w.Letters(2) : "0";
    int type = 1 + w.rng.Below(3);
    std::string name = w.Name(1, 3);
    out.Print("Lon=[%f] Lat=[%f] ICAO_ID=[%s] Type=[%d] REGION_ID=[%s] APT_ID=[%s] FREQ=[%.8lu] "
              "NAME=[%s]\r\n",
              s.pos.lon, s.pos.lat, s.ident.c_str(), type, w.regions[s.centre].c_str(),
              apt.c_str(), s.freq, name.c_str());
  }
  Trailer(out, count);
}

void WriteVors(World& w, int count, Out& out) {
  std::vector<Station> written;
  for (int i = 0; i < count; ++i) {
    Station s;
    if (!written.empty() && w.rng.Chance(0.02)) {
      s = written[w.rng.Below(static_cast<int>(written.size()))];
    } else {
      s.pos = w.Place(&s.centre);
      s.ident = w.Letters(3);
      // 108.00 to 117.95 MHz in 50 kHz steps: Below(200) is at most 199, giving 108000000 + 199 *
      // 50000 = 117950000 Hz.
      s.freq = 108000000ul + static_cast<unsigned long>(w.rng.Below(200)) * 50000ul;
      written.push_back(s);
    }
    const char* dme = w.rng.Chance(0.7) ? "YES" : "NO";
    int type = 1 + w.rng.Below(3);
    std::string name = w.Name(1, 2);
    if (w.rng.Chance(0.05)) {
      // A station from old-format scenery: no region, airport, altitude or variation.
      out.Print("Lon=[%f] Lat=[%f] FREQ=[%lu] TYPE=[%d] ICAO_ID=[%s] REG_ID=[0] APT_ID=[0] "
                "NAME=[%s] DME=[%s]\r\n",
                s.pos.lon, s.pos.lat, s.freq, type, s.ident.c_str(), name.c_str(), dme);
      // Skipping ahead also skips the altitude and variation draws, so an old-format line consumes
      // fewer random numbers.
      continue;
    }
    double alt = w.rng.Uniform(0, 2500);
    double mv = w.rng.Uniform(-25, 25);
    out.Print("Lon=[%f] Lat=[%f] FREQ=[%lu] TYPE=[%d] ICAO_ID=[%s] Alt=[%f] REG_ID=[%s] "
              "APT_ID=[%s] NAME=[%s] DME=[%s] MV=[%.2f]\r\n",
              s.pos.lon, s.pos.lat, s.freq, type, s.ident.c_str(), alt,
              w.regions[s.centre].c_str(), "0", name.c_str(), dme, mv);
  }
  Trailer(out, count);
}

std::string AirportIdent(World& w, int centre) {
  double kind = w.rng.Unit();
  if (kind < 0.8) return w.regions[centre] + w.Letters(2);  // ICAO style: region + two letters
  // Built one character at a time: the order of the draws must not depend on the compiler.
  std::string s;
  // Of the remaining 20 percent, half are digit-letter-digit like 1A2 and half
  // letter-digit-digit-letter like A12B.
  if (kind < 0.9) {
    s += w.rng.Digit();
    s += w.rng.Letter();
    s += w.rng.Digit();
    return s;
  }
  s += w.rng.Letter();
  s += w.rng.Digit();
  s += w.rng.Digit();
  s += w.rng.Letter();
  return s;
}

void WriteAirport(World& w, const std::string& ident, const Position& p, int runways, Out& out) {
  double alt = w.rng.Uniform(-10, 3000);
  std::string name = w.Name(2, 4);
  std::string city = w.Name(1, 2);
  std::string country = w.Name(1, 1);
  double mv = w.rng.Uniform(-25, 25);
  out.Print("Lon=[%f] Lat=[%f] Alt=[%f] ICAO_ID=[%s] NAME=[%s] CITY=[%s] COUNTRY=[%s] "
            "MV=[%.2f]\r\n",
            p.lon, p.lat, alt, ident.c_str(), name.c_str(), city.c_str(), country.c_str(), mv);
  // Runway 1 takes this heading; each later runway adds up to 90 degrees times its index minus
  // one, wrapped into 0..360.
  double base_heading = w.rng.Uniform(1, 360);
  for (int r = 1; r <= runways; ++r) {
    double heading = std::fmod(base_heading + (r - 1) * w.rng.Uniform(0, 90), 360.0);
    // The runway number is the heading in tens, rounded: 4 degrees rounds to 0 and becomes 36, 355
    // gives 36 too, and 183 gives 18.
    int pn = static_cast<int>(std::lround(heading / 10.0));
    if (pn == 0) pn = 36;
    // The opposite end differs by 18: 9 pairs with 27, and 36 with 18.
    int sn = pn > 18 ? pn - 18 : pn + 18;
    int pd = 0, sd = 0;
    // On a quarter of multi-runway airports both ends get a designator, 1 and 2 or 2 and 1, so the
    // pair always sums to 3; otherwise both stay 0.
    if (runways > 1 && w.rng.Chance(0.25)) {
      pd = 1 + w.rng.Below(2);
      sd = 3 - pd;
    }
    // The runway centre lies within 0.012 degrees of the airport position on each axis.
    double centre_lat = p.lat + w.rng.Uniform(-0.012, 0.012);
    double centre_lon = p.lon + w.rng.Uniform(-0.012, 0.012);
    double length = w.rng.Uniform(600, 4000);
    double width = w.rng.Uniform(18, 60);
    int pf = w.rng.Below(4);
    int lf = w.rng.Below(256);
    out.Print("RNW%d=[SRF={%s} rLat={%f} rLon={%f} PN={%d} PD={%d} SN={%d} SD={%d} LEN={%f} "
              "WID={%f} HDG={%f} PF={%d} LF={%d}] ",
              r, "HRD", centre_lat, centre_lon, pn, pd, sn, sd, length, width, heading, pf, lf);
  }
  // Zero to eight COM records, numbered from 1.
  int coms = w.rng.Below(9);
  for (int c = 1; c <= coms; ++c) {
    int type = 1 + w.rng.Below(12);
    // 118.000 to 136.975 MHz in 25 kHz steps: 118000000 + 759 * 25000 = 136975000 Hz.
    unsigned long freq = 118000000ul + static_cast<unsigned long>(w.rng.Below(760)) * 25000ul;
    out.Print("COM%d=[TYPE={%d} FREQ={%lu}] ", c, type, freq);
  }
  // The counts close the line, after the RNW and COM entries written on it with trailing spaces.
  out.Print("RNWS=[%d] COMS=[%d]\r\n", runways, coms);
}

int RunwayCount(World& w) {
  double u = w.rng.Unit();
  // The thresholds give 1 to 6 runways with chances of 50, 25, 12, 7, 4 and 2 percent.
  if (u < 0.50) return 1;
  if (u < 0.75) return 2;
  if (u < 0.87) return 3;
  if (u < 0.94) return 4;
  if (u < 0.98) return 5;
  return 6;
}

void WriteAirports(World& w, int count, Out& out) {
  struct Written {
    std::string ident;
    Position pos;
    int runways;
  };
  std::vector<Written> written;
  for (int i = 0; i < count; ++i) {
    // Three percent of records reuse an earlier airport's ident and position; altitude, names,
    // runway details and COMs are drawn afresh.
    if (!written.empty() && w.rng.Chance(0.03)) {
      // The same airport from another scenery area, sometimes with more runways.
      Written again = written[w.rng.Below(static_cast<int>(written.size()))];
      int runways = again.runways + (w.rng.Chance(0.5) ? 1 : 0);
      // At most one extra runway, capped at 6, so a 6-runway airport repeats with 6.
      WriteAirport(w, again.ident, again.pos, runways > 6 ? 6 : runways, out);
      continue;
    }
    int centre = 0;
    // A braced initializer evaluates left to right, so Place draws before RunwayCount on every
    // compiler, and AirportIdent follows once centre is known.
    Written a{"", w.Place(&centre), RunwayCount(w)};
    a.ident = AirportIdent(w, centre);
    WriteAirport(w, a.ident, a.pos, a.runways, out);
    written.push_back(a);
  }
  Trailer(out, count);
}

// Letters, then digits, then letters, drawn in that order.
std::string MixedIdent(World& w, int letters, int digits, int tail) {
  std::string s = w.Letters(letters);
  for (int i = 0; i < digits; ++i) s += w.rng.Digit();
  return s + w.Letters(tail);
}

void WriteIntersections(World& w, int count, Out& wpt, Out& isec) {
  // isec.txt starts with a comment line and gets no count trailer; only the WPT file does.
  isec.Print("; intersections of the synthetic world (ident, latitude, longitude)\r\n");
  for (int i = 0; i < count; ++i) {
    int centre = 0;
    Position p = w.Place(&centre);
    // One intersection in ten is a marker: two or three letters, SUB_TYPE MRK, and a
    // space-separated isec line.
    if (w.rng.Chance(0.1)) {
      std::string ident = w.Letters(w.rng.Chance(0.7) ? 2 : 3);
      int type = 1 + w.rng.Below(3);
      wpt.Print("Lon=[%f] Lat=[%f] ICAO_ID=[%s] REGION_ID=[%s] TYPE=[%d] SUB_TYPE=[MRK]\r\n", p.lon,
                p.lat, ident.c_str(), w.regions[centre].c_str(), type);
      isec.Print("%s %f %f\r\n", ident.c_str(), p.lat, p.lon);
      continue;
    }
    // Other idents are five letters or, one time in ten, two letters, two digits and a letter,
    // such as AB12C.
    std::string ident = w.rng.Chance(0.9) ? w.Letters(5) : MixedIdent(w, 2, 2, 1);
    std::string apt = w.rng.Chance(0.2) ? w.regions[centre] + w.Letters(2) : "0";
    int type = 1 + w.rng.Below(3);
    int routes = w.rng.Below(6);
    wpt.Print("Lon=[%f] Lat=[%f] ICAO_ID=[%s] REG_ID=[%s] APT_ID=[%s] TYPE=[%d] ROUTES=[%d] "
              "SUB_TYPE=[WPT]\r\n",
              p.lon, p.lat, ident.c_str(), w.regions[centre].c_str(), apt.c_str(), type, routes);
    // Tab-separated, unlike the marker lines; both put latitude before longitude, the reverse of
    // the DAT lines.
    isec.Print("%s\t%f\t%f\r\n", ident.c_str(), p.lat, p.lon);
  }
  Trailer(wpt, count);
}

void WriteSupplementals(World& w, int count, Out& out) {
  for (int i = 0; i < count; ++i) {
    int centre = 0;
    Position p = w.Place(&centre);
    // Half are five letters, half three letters and two digits, such as ABC12.
    std::string ident = w.rng.Chance(0.5) ? w.Letters(5) : MixedIdent(w, 3, 2, 0);
    int type = 1 + w.rng.Below(3);
    int routes = w.rng.Below(3);
    out.Print("Lon=[%f] Lat=[%f] ICAO_ID=[%s] REG_ID=[%s] APT_ID=[%s] TYPE=[%d] ROUTES=[%d]\r\n",
              p.lon, p.lat, ident.c_str(), w.regions[centre].c_str(), "0", type, routes);
  }
  Trailer(out, count);
}

}  // namespace

WorldCounts WorldCountsFor(double scale) {
  // Rounds to nearest: scale 2.5 gives 62500 airports, and a tiny scale can give 0 of a kind,
  // whose file then holds only its trailer.
  auto n = [scale](int base) { return static_cast<int>(std::lround(base * scale)); };
  // Listed in WorldCounts order: airports, VORs, NDBs, intersections, supplementals.
  return {n(25000), n(4000), n(6000), n(120000), n(10000)};
}

bool WriteWorld(const std::string& folder, uint64_t seed, double scale, std::string* error) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(folder) / "QXD_ORVANT";
  std::error_code ec;
  // An existing folder is not an error, and existing files in it are replaced because each Out
  // opens with wb.
  fs::create_directories(dir, ec);
  if (ec) {
    *error = "cannot create " + dir.string() + ": " + ec.message();
    return false;
  }
  WorldCounts c = WorldCountsFor(scale);
  World w(seed);
  // All six files are opened before any data is drawn; a failed open only shows up in Close below.
  Out ndb(dir / "QXD_NDB.DAT"), vor(dir / "QXD_VOR.DAT"), apt(dir / "QXD_APT.DAT"),
      wpt(dir / "QXD_WPT.DAT"), sup(dir / "QXD_SUP.DAT"), isec(dir / "isec.txt");
  // The writers share the generator in w, so changing their order or any draw inside them changes
  // every later record for the same seed.
  WriteNdbs(w, c.ndbs, ndb);
  WriteVors(w, c.vors, vor);
  WriteAirports(w, c.airports, apt);
  WriteIntersections(w, c.intersections, wpt, isec);
  WriteSupplementals(w, c.supplementals, sup);
  Out* files[] = {&ndb, &vor, &apt, &wpt, &sup, &isec};
  // Stops at the first failing file; the remaining Outs are closed by their destructors without a
  // check.
  for (Out* f : files) {
    if (!f->Close()) {
      *error = "cannot write the files in " + dir.string();
      return false;
    }
  }
  return true;
}

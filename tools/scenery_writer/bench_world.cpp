// The world-scale benchmark world: the navigation data of the whole world in 2 500 scenery files
// over 50 areas.
#include <set>

#include "bgl_encode.h"
#include "world_generators.h"
#include "world_random.h"

namespace {

// 2 500 files in 50 areas of 50 files each; file f lies in area f / 50.
constexpr int kAreas = 50;
constexpr int kFilesPerArea = 50;
constexpr int kFiles = kAreas * kFilesPerArea;
// Spread round-robin over the files by place below, so each file gets exactly 10 airports and 48
// intersections.
constexpr int kAirports = 25000, kVors = 4000, kNdbs = 6000, kIntersections = 120000,
              kSupplementals = 10000;

// Each file covers one cell of a 50 x 50 grid over the inhabited latitudes (-50..+70).
struct Cell {
  double lat0, lon0;
};
// Rows step 2.4 degrees from -50 and columns 7.2 degrees from -180. Example: file 1234 is row 24,
// column 34, and its cell starts at latitude 7.6, longitude 64.8.
Cell CellOf(int file) {
  int row = file / 50, col = file % 50;
  return Cell{-50.0 + row * 2.4, -180.0 + col * 7.2};
}

// Longitude is wrapped to 0..359 and both values are truncated toward zero, so (-33.7, -73.4)
// becomes latitude -33, longitude 286.
double Var(double lat, double lon) {
  return ModelVariation(static_cast<int>(lon < 0 ? lon + 360 : lon) % 360, static_cast<int>(lat));
}

}  // namespace

SceneryWorld BenchWorld() {
  // Every value below comes from this one generator in draw order, so adding, removing or moving a
  // draw changes every record after it.
  WorldRandom r{0xB00B5EEDull};
  SceneryWorld w;
  w.files.resize(kFiles);
  for (int f = 0; f < kFiles; ++f) {
    char name[96];
    // Example: file 1234 becomes World\Area24\Scenery\BNX01234.BGL.
    std::snprintf(name, sizeof name, "World\\Area%02d\\Scenery\\BNX%05d.BGL", f / kFilesPerArea, f);
    w.files[f].path = name;
  }
  // Takes file i % kFiles and a point drawn inside its cell. Callers scale i by 7, 3 or 11, each
  // coprime with 2 500, so those records still reach every file.
  auto place = [&](int i, double* lat, double* lon) {
    Cell c = CellOf(i % kFiles);
    *lat = c.lat0 + r.Uniform(0, 2.4);
    *lon = c.lon0 + r.Uniform(0, 7.2);
    return i % kFiles;
  };
  std::set<std::string> used;  // idents may repeat across the world, as they do; only airports are unique
  for (int i = 0; i < kAirports; ++i) {
    AirportDesc a;
    int f = place(i, &a.lat, &a.lon);
    a.ident = r.UniqueIdent(4, &used);
    a.name = r.PlaceName();
    a.city = r.PlaceName();
    // Gives 180 distinct country names, repeating every 180 files.
    a.country = "COUNTRY " + std::to_string(f % 180);
    a.alt = r.Uniform(0, 2500);
    a.variation = Var(a.lat, a.lon);
    int runways = 1 + r.Below(6);
    for (int k = 0; k < runways; ++k) {
      RunwayDesc rw;
      rw.surface = r.Below(5) == 0 ? 1 : 4;
      rw.lat = a.lat + r.Uniform(-0.01, 0.01);
      rw.lon = a.lon + r.Uniform(-0.01, 0.01);
      rw.heading = r.Uniform(0, 360);
      rw.length = r.Uniform(600, 4000);
      rw.width = 45;
      rw.primary_number = RunwayNumber(rw.heading, a.variation);
      rw.secondary_number = RunwayNumber(rw.heading + 180, a.variation);
      a.runways.push_back(rw);
    }
    int coms = r.Below(9);
    // Frequencies are in Hz: 118 MHz upward in 25 kHz steps.
    for (int k = 0; k < coms; ++k) a.coms.push_back(ComDesc{1 + r.Below(12), 118000000u + 25000u * r.Below(760)});
    w.files[f].airports.push_back(a);
  }
  for (int i = 0; i < kVors; ++i) {
    VorDesc v;
    int f = place(i * 7, &v.lat, &v.lon);
    v.ident = std::string{r.Letter(), r.Letter(), r.Letter()};
    v.region = std::string{r.Letter(), r.Letter()};
    v.type = 1 + r.Below(3);
    v.dme = r.Below(2);
    v.alt = r.Uniform(0, 1500);
    // 108 MHz upward in 50 kHz steps, in Hz.
    v.freq = 108000000u + 50000u * r.Below(200);
    v.variation = Var(v.lat, v.lon);
    v.names.push_back(r.PlaceName());
    w.files[f].vors.push_back(v);
  }
  for (int i = 0; i < kNdbs; ++i) {
    NdbDesc n;
    int f = place(i * 3, &n.lat, &n.lon);
    n.ident = r.Below(2) ? std::string{r.Letter(), r.Letter()} : std::string{r.Letter(), r.Letter(), r.Letter()};
    n.region = std::string{r.Letter(), r.Letter()};
    n.type = 1 + r.Below(3);
    // Whole kilohertz from 190 kHz, stored in Hz.
    n.freq = 1000u * (190 + r.Below(1500));
    n.variation = Var(n.lat, n.lon);
    n.names.push_back(r.PlaceName());
    w.files[f].ndbs.push_back(n);
  }
  for (int i = 0; i < kIntersections; ++i) {
    double lat, lon;
    int f = place(i, &lat, &lon);
    // Every tenth intersection (i = 9, 19, ...) is a marker, which makes 12 000 markers and 108
    // 000 waypoints in all.
    if (i % 10 == 9) {
      MarkerDesc m;
      m.lat = lat;
      m.lon = lon;
      m.ident = std::string{r.Letter(), r.Letter()};
      m.region = std::string{r.Letter(), r.Letter()};
      m.type = r.Below(3);
      w.files[f].markers.push_back(m);
    } else {
      WaypointDesc p;
      p.lat = lat;
      p.lon = lon;
      p.ident = std::string{r.Letter(), r.Letter(), r.Letter(), r.Letter(), r.Letter()};
      p.region = std::string{r.Letter(), r.Letter()};
      p.type = 1;
      p.routes = r.Below(5);
      p.variation = Var(lat, lon);
      w.files[f].waypoints.push_back(p);
    }
  }
  for (int i = 0; i < kSupplementals; ++i) {
    WaypointDesc p;
    int f = place(i * 11, &p.lat, &p.lon);
    p.ident = std::string{r.Letter(), r.Letter(), r.Letter(), r.Letter(), r.Letter()};
    p.region = std::string{r.Letter(), r.Letter()};
    // Type 2 sets these apart from the type 1 intersection waypoints in the same per-file list.
    p.type = 2;
    p.variation = Var(p.lat, p.lon);
    w.files[f].waypoints.push_back(p);
  }

  SceneryCfgDesc cfg;
  cfg.path = "scenery.cfg";
  // Area numbers are 1 for the base, then 2..51 for the world areas, whose local folders match the
  // prefixes of the file paths above.
  cfg.areas.push_back(AreaDesc{1, "Default Terrain", "Scenery\\Base", "", true});
  for (int a = 0; a < kAreas; ++a) {
    char local[64], title[64];
    std::snprintf(local, sizeof local, "World\\Area%02d", a);
    std::snprintf(title, sizeof title, "World area %02d", a);
    cfg.areas.push_back(AreaDesc{a + 2, title, local, "", true});
  }
  w.configs.push_back(cfg);
  w.magdecs.push_back(MagdecDesc{"Scenery\\Base\\Scenery\\magdec.bgl", 0, true});
  return w;
}

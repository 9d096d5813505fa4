// The demonstration world: the Moscow region, with two airports for the runway diagram.
#include <cmath>
#include <set>

#include "bgl_encode.h"
#include "world_generators.h"
#include "world_random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The procedure text uses CRLF line ends and is divided into sections named by airport ident and
// kind, each list opened by a Count line. Its sections are not in numeric order: UUEE_SID_002
// comes after UUEE_SID_005.
const char kDemoProcedures[] =
    "[UUEE_SIDS]\r\nCount=7\r\n"
    "[UUEE_SID_000]\r\nId=BEKAS1A\r\nRNW=24R\r\n"
    "Point00=Name=[EE241] Lat=[55.9400] Lon=[37.2500]\r\n"
    "Point01=Name=[BEKAS] Lat=[55.9000] Lon=[36.9000]\r\n"
    "[UUEE_SID_001]\r\nId=BEKAS1A\r\nRNW=6L\r\n"
    "Point00=Name=[EE061] Lat=[56.0200] Lon=[37.6000]\r\n"
    "Point01=Name=[EE062] Lat=[56.0800] Lon=[37.5000]\r\n"
    "Point02=Name=[EE063] Lat=[56.0500] Lon=[37.2000]\r\n"
    "Point03=Name=[BEKASOVO] Lat=[55.9000] Lon=[36.9000]\r\n"
    "Point04=Name=[NOLON] Lat=[55.8000]\r\n"
    "Point05=this line was damaged by hand\r\n"
    "Point06=Name=[EE066] Lat=[55.8500] Lon=[36.7000]\r\n"
    "Point07=Name=[EE067] Lat=[55.8000] Lon=[36.5000]\r\n"
    "[UUEE_SID_003]\r\nId=AKMAG2\r\nRNW=6L\r\n"
    "Point00=Name=[AKMAG] Lat=[56.2000] Lon=[37.8000]\r\n"
    "[UUEE_SID_004]\r\nId=NOGINSK3B\r\nRNW=6L\r\n"
    "Point00=Name=[NOGIN] Lat=[55.8600] Lon=[38.4400]\r\n"
    "[UUEE_SID_005]\r\nId=TEPTO1\r\nRNW=6L\r\n"
    "Point00=Name=[TEPTO] Lat=[56.4000] Lon=[37.3000]\r\n"
    "[UUEE_SID_002]\r\nId=KN3\r\nRNW=24L\r\n"
    "Point00=Name=[KN] Lat=[56.0000] Lon=[37.0000]\r\n"
    "[UUEE_STARS]\r\nCount=2\r\n"
    "[UUEE_STAR_000]\r\nId=SUPIN1B\r\nRNW=24R\r\n"
    "Point00=Name=[SUPIN] Lat=[56.3000] Lon=[38.0000]\r\n"
    "Point01=Name=[EE245] Lat=[56.1000] Lon=[37.8000]\r\n"
    "[UUEE_STAR_001]\r\nId=LUKAS2\r\nRNW=6R\r\n"
    "Point00=Name=[LUKAS] Lat=[55.6000] Lon=[36.8000]\r\n"
    "[UUDD_STARS]\r\nCount=1\r\n"
    "[UUDD_STAR_000]\r\nId=KOLOM1\r\nRNW=32L\r\n"
    "Point00=Name=[KOLOM] Lat=[55.1000] Lon=[38.7000]\r\n"
    "[UUMO_SIDS]\r\nCount=1\r\n"
    "[UUMO_SID_000]\r\nId=OST1\r\nRNW=10\r\n"
    "Point00=Name=[OST01] Lat=[55.5000] Lon=[37.8000]\r\n";

// A known airport with one or two runways. Only the first `runways` entries of `rwy` are read.
// `offset_km` moves a runway's centre to the side of its heading, and only its latitude changes.
struct KnownAirport {
  const char* ident;
  const char* name;
  const char* city;
  double lat, lon, alt;
  struct Rwy { double heading, length, width, offset_km; } rwy[2];
  int runways;
};

// The region's main airports, with their runways (true heading, length, width).
const KnownAirport kKnown[] = {
    {"UUEE", "SHEREMETYEVO", "MOSCOW", 55.9726, 37.4146, 190, {{73.2, 3550, 60, -0.5}, {73.2, 3700, 60, 0.5}}, 2},
    {"UUDD", "DOMODEDOVO", "MOSCOW", 55.4088, 37.9063, 179, {{137.0, 3794, 70, -1.0}, {137.0, 3500, 53, 1.0}}, 2},
    {"UUWW", "VNUKOVO", "MOSCOW", 55.5915, 37.2615, 209, {{12.5, 3060, 60, 0}, {61.4, 3500, 60, 0.6}}, 2},
    {"UUBW", "ZHUKOVSKY", "ZHUKOVSKY", 55.5533, 38.1500, 114, {{121.0, 5402, 121, 0}}, 1},
    {"UUMO", "OSTAFYEVO", "MOSCOW", 55.5117, 37.5072, 174, {{99.0, 1715, 30, 0}}, 1},
    {"UUBP", "BRYANSK", "BRYANSK", 53.2142, 34.1764, 200, {{54.0, 2400, 45, 0}}, 1},
    {"UUEM", "MIGALOVO", "TVER", 56.8247, 35.7577, 143, {{69.0, 2500, 60, 0}}, 1},
    {"UUBI", "YUZHNY", "IVANOVO", 56.9394, 40.9408, 125, {{73.0, 3200, 60, 0}}, 1},
    {"UUBC", "GRABTSEVO", "KALUGA", 54.5500, 36.3667, 200, {{42.0, 2200, 49, 0}}, 1},
    {"UUBK", "STAROSELYE", "RYBINSK", 58.1042, 38.9294, 129, {{109.0, 1800, 45, 0}}, 1},
    {"UUDL", "TUNOSHNA", "YAROSLAVL", 57.5607, 40.1574, 87, {{51.0, 3000, 60, 0}}, 1},
    {"UUOK", "KURSK VOSTOCHNY", "KURSK", 51.7506, 36.2956, 208, {{107.0, 2500, 49, 0}}, 1},
};

const int kComTypes[] = {1, 2, 3, 8, 9, 10, 12};  // ATIS, multicom, unicom, tower, clearance, ground, approach

// The result is 118000000 + 25000·s for a draw s, in Hz. For example, s = 40 gives 119000000,
// which is 119.000 MHz.
uint32_t ComFrequency(WorldRandom* r) { return 118000000u + 25000u * r->Below(760); }
uint32_t VorFrequency(WorldRandom* r) {
  // 108.00-111.95 with even tenths (odd tenths are ILS), 112.00-117.95 all.
  for (;;) {
    // Each step is 50 kHz above 108 MHz, so step 80 is 112.00 MHz. Below step 80 the tenths digit
    // is (step/2)%10. Step 5 gives tenths 2 and returns 108.25 MHz. Step 3 gives tenths 1, so it
    // is drawn again.
    int step = r->Below(200);
    int tenths = (step / 2) % 10;
    if (step < 80 && tenths % 2 == 1) continue;
    return 108000000u + 50000u * step;
  }
}
// The result is 1000·(200 + k) Hz. For example, k = 0 gives 200 kHz.
uint32_t NdbFrequency(WorldRandom* r) { return 1000u * (200 + r->Below(1000)); }

// The two runway numbers come from the heading and from its reverse, heading + 180. Designators
// keep the RunwayDesc defaults, and callers that need L or R set them afterwards.
RunwayDesc MakeRunway(double lat, double lon, double heading, double length, double width,
                      double variation, int surface) {
  RunwayDesc rw;
  rw.surface = surface;
  rw.lat = lat;
  rw.lon = lon;
  rw.heading = heading;
  rw.length = length;
  rw.width = width;
  rw.primary_number = RunwayNumber(heading, variation);
  rw.secondary_number = RunwayNumber(heading + 180.0, variation);
  return rw;
}

// Two airports for the runway diagram, away from the region's centre (no nearest list around
// Moscow reaches them) and made without the generator's random numbers, so that the rest of
// the world stays as it was: four runways in two crossing pairs of parallels, and three single
// runways crossing each other. Positions of the runway centres are offsets from the airport's
// reference point along and across the runway (km).
struct DiagramRunway {
  double heading, length, width, across_km, along_km;
  int primary_designator, secondary_designator;  // 0 none, 1 L, 2 R
};
struct DiagramAirport {
  const char* ident;
  const char* name;
  const char* city;
  double lat, lon, alt;
  DiagramRunway rwy[4];
  int runways;
  ComDesc coms[2];
};

// At UUQD the runways form two parallel pairs, at 58 and 148 degrees. Each pair sits on both sides
// of the reference point, and the two runways of a pair carry opposite L and R values at each end.
// At UUQK the designators are 0.
const DiagramAirport kDiagramAirports[] = {
    {"UUQD", "DUBROVKA", "RYAZAN", 54.62, 39.57, 158,
     {{58.0, 3200, 60, -0.6, 0.3, 1, 2},
      {58.0, 2800, 45, 0.6, -0.2, 2, 1},
      {148.0, 2600, 45, -0.5, 0.0, 1, 2},
      {148.0, 2400, 45, 0.5, 0.4, 2, 1}},
     4,
     {{6, 119100000u}, {1, 126250000u}}},
    {"UUQK", "KRESTY", "TULA", 54.22, 37.62, 201,
     {{18.0, 2500, 45, 0.0, 0.0, 0, 0}, {96.0, 2200, 45, 0.1, 0.2, 0, 0}, {151.0, 1700, 30, -0.4, 0.5, 0, 0}},
     3,
     {{6, 122400000u}, {0, 0u}}},
};

// The centre of a runway at the given offsets from the airport's reference point (km along the
// runway's heading and across it to the right).
void RunwayCentre(const DiagramAirport& a, const DiagramRunway& rw, double* lat, double* lon) {
  // Along the heading h, a vector has the parts (cos h, sin h) north and east. To the right of the
  // heading it has (−sin h, cos h). With h = 90 and along = 1, the centre lies 1 km east. Across =
  // 1 then gives 1 km south. Longitude degrees are shortened by cos(lat). At 54.62° that is about
  // 0.579, so 1 km east is about 0.0156°.
  constexpr double kKmPerDegree = 111.0;
  const double h = rw.heading * kPi / 180.0;
  const double north = rw.along_km * std::cos(h) - rw.across_km * std::sin(h);
  const double east = rw.along_km * std::sin(h) + rw.across_km * std::cos(h);
  *lat = a.lat + north / kKmPerDegree;
  *lon = a.lon + east / (kKmPerDegree * std::cos(a.lat * kPi / 180.0));
}

AirportDesc DiagramAirportDesc(const DiagramAirport& d) {
  AirportDesc a;
  a.ident = d.ident;
  a.name = d.name;
  a.city = d.city;
  a.country = "RUSSIA";
  a.lat = d.lat;
  a.lon = d.lon;
  a.alt = d.alt;
  // `static_cast` truncates the coordinates, so UUQD's 39.57, 54.62 asks for the grid point 39,
  // 54.
  a.variation = ModelVariation(static_cast<int>(d.lon), static_cast<int>(d.lat));
  for (int i = 0; i < d.runways; ++i) {
    const DiagramRunway& rw = d.rwy[i];
    double lat = 0, lon = 0;
    RunwayCentre(d, rw, &lat, &lon);
    // The runway numbers come from the same variation that the airport stores.
    RunwayDesc desc = MakeRunway(lat, lon, rw.heading, rw.length, rw.width, a.variation, 4);
    desc.primary_designator = rw.primary_designator;
    desc.secondary_designator = rw.secondary_designator;
    a.runways.push_back(desc);
  }
  for (const ComDesc& c : d.coms)
    if (c.type != 0) a.coms.push_back(c);
  return a;
}

}  // namespace

// Every value below comes from the one seeded `r` in a fixed order. Adding, removing or reordering
// any draw shifts every later value in the world. That is why the diagram airports are built
// without `r`.
SceneryWorld DemoWorld(const std::string& cd_path) {
  WorldRandom r{20050401};
  SceneryWorld w;
  // There are three ident pools. Airports use one. VORs, NDBs, markers and old-format VORs share
  // `used_nav`. Waypoints use the third, so a waypoint may repeat a navaid ident.
  std::set<std::string> used_apt, used_nav, used_wpt;
  // These bounds are the box, in degrees, for generated airfields, VORs, NDBs and waypoints.
  const double kLat0 = 53.0, kLat1 = 58.5, kLon0 = 33.5, kLon1 = 42.0;

  // Airports: the known ones and generated airfields, in four files of the airports area.
  std::vector<AirportDesc> airports;
  // Known idents enter `used_apt` before any generated airfield draws from it. This lets
  // UniqueIdent see them.
  for (const KnownAirport& k : kKnown) {
    used_apt.insert(k.ident);
    AirportDesc a;
    a.ident = k.ident;
    a.name = k.name;
    a.city = k.city;
    a.country = "RUSSIA";
    a.lat = k.lat;
    a.lon = k.lon;
    a.alt = k.alt;
    a.variation = ModelVariation(static_cast<int>(k.lon), static_cast<int>(k.lat));
    for (int i = 0; i < k.runways; ++i) {
      const KnownAirport::Rwy& rw = k.rwy[i];
      // cos(h + 90°) is −sin h. At UUEE the first runway has offset −0.5 at 73.2°, which gives
      // dlat = −0.5/111 · −0.957 ≈ +0.0043°. The second runway gets −0.0043°.
      double dlat = rw.offset_km / 111.0 * std::cos(rw.heading * kPi / 180.0 + kPi / 2);
      a.runways.push_back(MakeRunway(k.lat + dlat, k.lon, rw.heading, rw.length, rw.width, a.variation, 4));
    }
    // Two runways whose headings differ by less than 1° are taken as parallels. The first gets L
    // at its primary end and R at its secondary end, and the second gets the reverse. In kKnown
    // this holds for UUEE and UUDD only.
    if (k.runways == 2 && std::abs(k.rwy[0].heading - k.rwy[1].heading) < 1) {
      a.runways[0].primary_designator = 1;  // L
      a.runways[0].secondary_designator = 2;
      a.runways[1].primary_designator = 2;
      a.runways[1].secondary_designator = 1;
    }
    // Each known airport gets all seven com types, and each one uses one draw for its frequency.
    for (int t : kComTypes) a.coms.push_back(ComDesc{t, ComFrequency(&r)});
    airports.push_back(a);
  }
  // Airfields are generated after the known ones. An airfield is small when `Below(3)` returns 0,
  // and then its ident starts with "XU" instead of "UU".
  for (int i = 0; i < 288; ++i) {
    AirportDesc a;
    bool small = r.Below(3) == 0;
    a.ident = small ? r.UniqueIdent(4, &used_apt, "XU") : r.UniqueIdent(4, &used_apt, "UU");
    a.name = r.PlaceName();
    a.city = r.Below(2) ? a.name : r.PlaceName();
    a.country = "RUSSIA";
    a.lat = r.Uniform(kLat0, kLat1);
    a.lon = r.Uniform(kLon0, kLon1);
    a.alt = r.Uniform(80, 300);
    a.variation = ModelVariation(static_cast<int>(a.lon), static_cast<int>(a.lat));
    // A small airfield has one runway. Other airfields have 1 + Below(2) runways.
    int n = small ? 1 : 1 + r.Below(2);
    for (int k = 0; k < n; ++k) {
      double heading = r.Uniform(0, 180);
      int surface = small ? (r.Below(2) ? 1 : 4) : (r.Below(4) == 0 ? 0 : 4);  // grass or hard
      a.runways.push_back(MakeRunway(a.lat + r.Uniform(-0.005, 0.005), a.lon + r.Uniform(-0.008, 0.008),
                                     heading, small ? r.Uniform(600, 1200) : r.Uniform(1500, 3000),
                                     small ? 30 : 45, a.variation, surface));
    }
    // A small airfield gets Below(2) coms, and other airfields get 2 + Below(4).
    int coms = small ? r.Below(2) : 2 + r.Below(4);
    for (int k = 0; k < coms; ++k) a.coms.push_back(ComDesc{kComTypes[r.Below(7)], ComFrequency(&r)});
    airports.push_back(a);
  }
  // A diagram airport is added only if its ident is not yet in `used_apt`. No draw from `r` is
  // made here.
  for (const DiagramAirport& d : kDiagramAirports)
    if (used_apt.insert(d.ident).second) airports.push_back(DiagramAirportDesc(d));
  // Airport i goes to file i % 4, which is APX52310 through APX52313. With 12 known, 288 generated
  // and both diagram airports, there are 302 airports, and the files get 76, 76, 75 and 75.
  for (int f = 0; f < 4; ++f) {
    SceneryFileDesc file;
    file.path = "Addon Scenery\\Moscow\\Scenery\\APX5" + std::to_string(2310 + f) + ".BGL";
    for (size_t i = f; i < airports.size(); i += 4) file.airports.push_back(airports[i]);
    w.files.push_back(file);
  }

  // Navaids and waypoints of the region in one file of its own area.
  SceneryFileDesc nav;
  nav.path = "Scenery\\Moscow\\Scenery\\NVX52310.BGL";
  for (int i = 0; i < 40; ++i) {
    VorDesc v;
    // The first 30 VORs get 3-letter idents and the last 10 get 2-letter ones.
    v.ident = r.UniqueIdent(i < 30 ? 3 : 2, &used_nav);
    v.region = "UU";
    v.type = 1 + r.Below(3);
    v.dme = r.Below(4) != 0;
    v.lat = r.Uniform(kLat0, kLat1);
    v.lon = r.Uniform(kLon0, kLon1);
    v.alt = r.Uniform(100, 250);
    v.freq = VorFrequency(&r);
    v.variation = ModelVariation(static_cast<int>(v.lon), static_cast<int>(v.lat));
    v.names.push_back(r.PlaceName());
    nav.vors.push_back(v);
  }
  // ILS localisers of the main airports: stations of type 4, not VORs.
  for (int i = 0; i < 4; ++i) {
    // `airports[0..3]` are the first four kKnown entries, UUEE to UUBW. The ident takes characters
    // 2 and 3, so UUEE gives "IEE". These idents are not entered into `used_nav`.
    const AirportDesc& a = airports[i];
    VorDesc ils;
    ils.ident = "I" + a.ident.substr(2, 2);
    ils.region = "UU";
    ils.airport = a.ident;
    ils.type = 4;
    ils.lat = a.lat;
    ils.lon = a.lon;
    // The step is 2k + 1, so the frequency runs from 108.05 to 111.95 MHz in 100 kHz steps when k
    // < 40.
    ils.freq = 108000000u + 50000u * (2 * r.Below(40) + 1);
    ils.names.push_back("ILS " + a.ident);
    nav.vors.push_back(ils);
  }
  for (int i = 0; i < 80; ++i) {
    NdbDesc n;
    n.ident = r.UniqueIdent(2 + r.Below(2), &used_nav);
    n.region = "UU";
    // Only the first 24 NDBs name an airport. Since `airports` has more than 24 entries, the
    // modulo leaves i unchanged.
    if (i < 24) n.airport = airports[i % airports.size()].ident;
    n.type = 1 + r.Below(3);
    n.lat = r.Uniform(kLat0, kLat1);
    n.lon = r.Uniform(kLon0, kLon1);
    n.freq = NdbFrequency(&r);
    n.variation = ModelVariation(static_cast<int>(n.lon), static_cast<int>(n.lat));
    n.names.push_back(r.PlaceName());
    nav.ndbs.push_back(n);
  }
  // The airport is i % 4 and the type is i % 3. Over i = 0..11 these pairs cover all 12
  // combinations, so each of the four main airports gets one marker of each type 0, 1 and 2.
  for (int i = 0; i < 12; ++i) {
    const AirportDesc& a = airports[i % 4];
    MarkerDesc m;
    m.ident = r.UniqueIdent(2, &used_nav);
    m.region = "UU";
    m.type = i % 3;
    m.lat = a.lat + r.Uniform(-0.06, 0.06);
    m.lon = a.lon + r.Uniform(-0.1, 0.1);
    nav.markers.push_back(m);
  }
  for (int i = 0; i < 320; ++i) {
    WaypointDesc p;
    p.ident = r.UniqueIdent(5, &used_wpt);
    p.region = "UU";
    // Waypoints 0, 10, …, 310 get type 2, which is 32 of the 320.
    p.type = i % 10 == 0 ? 2 : 1;
    p.routes = r.Below(4);
    p.lat = r.Uniform(kLat0, kLat1);
    p.lon = r.Uniform(kLon0, kLon1);
    p.variation = ModelVariation(static_cast<int>(p.lon), static_cast<int>(p.lat));
    nav.waypoints.push_back(p);
  }
  w.files.push_back(nav);

  // The disc area: old-format VORs and a current-format file of the wider region, in a cabinet.
  OldSceneryFileDesc old;
  old.path = "CD\\parts\\VORS0001.BGL";
  old.version = 4;
  for (int i = 0; i < 24; ++i) {
    OldVorDesc v;
    uint32_t f = VorFrequency(&r);
    // The index is the 50 kHz step above 108 MHz. For example, 112.00 MHz gives (112000000 −
    // 108000000)/50000 = 80.
    v.index = static_cast<int>((f - 108000000u) / 50000u);
    v.class_code = r.Below(70);
    v.dme = r.Below(3) != 0;
    v.lat = r.Uniform(50.0, 61.0);
    v.lon = r.Uniform(28.0, 48.0);
    v.ident = r.UniqueIdent(3, &used_nav);
    v.name = r.PlaceName();
    old.vors.push_back(v);
  }
  w.old_files.push_back(old);
  SceneryFileDesc far;
  far.path = "CD\\parts\\APX48250.BGL";
  for (int i = 0; i < 30; ++i) {
    AirportDesc a;
    // The "UW" airports draw from the same `used_apt` pool as the Moscow airports.
    a.ident = r.UniqueIdent(4, &used_apt, "UW");
    a.name = r.PlaceName();
    a.city = a.name;
    a.country = "RUSSIA";
    a.lat = r.Uniform(50.0, 53.0);
    a.lon = r.Uniform(38.0, 48.0);
    a.alt = r.Uniform(50, 250);
    a.variation = ModelVariation(static_cast<int>(a.lon), static_cast<int>(a.lat));
    a.runways.push_back(MakeRunway(a.lat, a.lon, r.Uniform(0, 180), r.Uniform(1800, 3200), 45, a.variation, 4));
    a.coms.push_back(ComDesc{8, ComFrequency(&r)});
    far.airports.push_back(a);
  }
  w.files.push_back(far);
  w.texts.push_back(TextFileDesc{"CD\\parts\\readme.txt", "Disc 4 navigation data.\r\n"});
  // Hand-made departure and arrival procedures of the UU airports: SIDs and STARs for UUEE,
  // only STARs for UUDD, only a SID for UUMO (UUWW has none). A few lines are damaged as by hand:
  // a section missing below Count, a point without Lon, junk, an overlong point name.
  w.texts.push_back(TextFileDesc{"QXD_ORVANT\\SID_STAR\\ORV_sid_star_UU.dat", kDemoProcedures});
  CabinetDesc cab;
  cab.path = "CD\\Scenery\\DISC4NAV.CAB";
  cab.compressed = true;
  // Each entry pairs a name inside the cabinet with a source path. The sources are the paths given
  // above to `old`, `far` and the readme text.
  cab.entries.push_back({"Scenery\\VORS0001.BGL", old.path});
  cab.entries.push_back({"Scenery\\APX48250.BGL", far.path});
  cab.entries.push_back({"readme.txt", "CD\\parts\\readme.txt"});
  w.cabinets.push_back(cab);

  SceneryCfgDesc cfg;
  cfg.path = "scenery.cfg";
  cfg.areas.push_back(AreaDesc{1, "Default Terrain", "Scenery\\Base", "", true});
  cfg.areas.push_back(AreaDesc{2, "Moscow Navaids", "Scenery\\Moscow", "", true});
  cfg.areas.push_back(AreaDesc{3, "Moscow Airports", "Addon Scenery\\Moscow", "", true});
  // Area 4 has no local path. Its remote path ends in DISC4NAV.CAB, the same file name as
  // `cab.path`.
  cfg.areas.push_back(AreaDesc{4, "Russia West (disc)", "", "[FS_DISC4]\\Scenery\\DISC4NAV.CAB", true});
  w.configs.push_back(cfg);

  w.magdecs.push_back(MagdecDesc{"Scenery\\Base\\Scenery\\magdec.bgl", 0, true});
  // `cd_path` is stored under section ORLEX, key CDPATH, in qx_orlex.cnf.
  w.settings.push_back(SettingDesc{"qx_orlex.cnf", "ORLEX", "CDPATH", cd_path});
  return w;
}

// Checks a flight log written by simhost's `log` command (time_s,lat,lon,track,gs_kt,xtk_m,ap_hdg)
// for a route flown with the autopilot coupled, against the route's waypoints typed in below and
// GeographicLib on the navigator's sphere, never the module's own functions:
//   flown_log_check ROUTE LOG.csv
// - the active leg is found at each line as the leg whose cross-track (computed here) matches the
//   one the navigator published; it must advance one leg at a time in plan order, never go back
//   and reach the last leg (every waypoint sequenced once, in order), and a table of the
//   sequencing times and positions is printed;
// - from 8 NM after each leg's start to 1 NM before its end, while that leg is active and outside
//   the stretch a route flies by hand, the cross-track stays under 0.3 NM and the aircraft's
//   track within 45 degrees of the leg's course;
// - every heading sent to the autopilot (taken into true degrees) is within 45 degrees of the
//   active leg's course abeam the aircraft (or of the next leg's, on a line where the hand-over
//   falls between the published value and the logged command).
// Exits 0 when every check holds, 1 when one fails, 2 on bad arguments or an unreadable log.
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRadiusM = 6370144.8204;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerNm = 1852;
// Published vs computed cross-track: the same leg when they differ by less than kMatchM plus
// what the cross-track changes in kLagS (the navigator publishes its value from an earlier
// frame than the logged position; in a turn the cross-track changes by up to 130 m a second).
constexpr double kMatchM = 40;
constexpr double kLagS = 2;
constexpr double kWindowStartNm = 8;   // judged from this far after the leg's start
constexpr double kWindowEndNm = 1;     // to this far before its end
constexpr double kWorstXtkNm = 0.3;
constexpr double kWorstTrackDeg = 45;
// The heading reaches the autopilot in whole degrees magnetic (half a degree of rounding), and
// the simulator's variation the scripts set matches the navigator's variation model only to a
// few tenths of a degree: a degree of slack on the 45 degree limit.
constexpr double kWorstCommandDeg = 45 + 1;

struct Waypoint {
  const char* ident;
  double lat, lon;
};

struct Route {
  const char* name;
  std::vector<Waypoint> plan;
  double hand_from_s = -1, hand_to_s = -1;  // log times flown by hand: not judged as coupled
};

// The routes of tests/guidance/host (their fpls.dat files), typed again here.
const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = {
      {"reversal_home",
       {{"HOM", 51.0, -1.0}, {"TRN", 51.0, -0.6}, {"BCK", 51.01, -1.15}, {"NTH", 51.3, -1.15}, {"HOM", 51.0, -1.0}}},
      {"figure_eight",
       {{"FGA", 45.0, 10.0}, {"FGB", 45.3, 10.4}, {"FGC", 45.3, 10.0}, {"FGD", 45.0, 10.4}, {"FGE", 45.0, 10.8}}},
      {"antimeridian", {{"AMW", 52.0, 179.6}, {"AME", 52.1, -179.7}, {"AMN", 52.4, -179.9}}},
      {"repeated_waypoint",
       {{"RPA", 30.0, 40.0}, {"RPB", 30.0, 40.3}, {"RPB", 30.0, 40.3}, {"RPC", 30.3, 40.3}, {"RPD", 30.3, 40.6}}},
      {"shortcut",
       {{"SCA", 40.0, 20.0}, {"SCB", 40.0, 20.4}, {"SCC", 40.4, 20.9}, {"SCD", 40.2, 21.15}},
       236,
       306},
      {"polar_route",
       {{"POLA", 76.0, 15.0}, {"POLB", 76.5, 18.0}, {"POLC", 77.5, 18.0}, {"POLD", 77.5, 13.0}, {"POLE", 77.56, 17.5}}},
  };
  return routes;
}

const GeographicLib::Geodesic& Sphere() {
  static const GeographicLib::Geodesic s(kRadiusM, 0);
  return s;
}

double Wrap180(double a) {
  a = std::fmod(a, 360);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

struct Leg {
  Waypoint from, to;
  double length_nm;
};

struct OnLeg {
  double xtk_nm, along_nm, course_deg;  // course of the great circle abeam the point
};

// Cross-track (+ right) and along-track of a point from the great circle from -> to, on the sphere.
OnLeg Measure(const Leg& leg, double lat, double lon) {
  double d13, az13, az12, unused;
  Sphere().Inverse(leg.from.lat, leg.from.lon, lat, lon, d13, az13, unused);
  Sphere().Inverse(leg.from.lat, leg.from.lon, leg.to.lat, leg.to.lon, unused, az12, unused);
  double dx = std::asin(std::sin(d13 / kRadiusM) * std::sin((az13 - az12) * kPi / 180));
  double along = std::acos(std::min(1.0, std::cos(d13 / kRadiusM) / std::cos(dx))) * kRadiusM *
                 (std::cos((az13 - az12) * kPi / 180) < 0 ? -1 : 1);
  GeographicLib::GeodesicLine line = Sphere().Line(leg.from.lat, leg.from.lon, az12);
  double plat, plon, course;
  line.Position(along, plat, plon, course);
  return {dx * kRadiusM / kMetresPerNm, along / kMetresPerNm, course};
}

struct Row {
  double t, lat, lon, track, gs_kt, xtk_m;
  double command = NAN;  // true heading last sent to the autopilot; NAN before the first
};

bool ReadLog(const char* path, std::vector<Row>* rows) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line) || line.rfind("time_s,lat,lon,track,gs_kt,xtk_m,ap_hdg", 0) != 0) return false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // written in text mode on Windows
    std::vector<std::string> cells;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, ',')) cells.push_back(cell);
    if (cells.size() < 6 || cells[5].empty()) continue;  // before the navigator registered its value
    Row r;
    try {
      r = {std::stod(cells[0]), std::stod(cells[1]), std::stod(cells[2]), std::stod(cells[3]), std::stod(cells[4]),
           std::stod(cells[5])};
      if (cells.size() > 6 && !cells[6].empty()) r.command = std::stod(cells[6]);
    } catch (...) {
      return false;
    }
    rows->push_back(r);
  }
  return !rows->empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: flown_log_check ROUTE LOG.csv\n");
    return 2;
  }
  const Route* route = nullptr;
  for (const Route& r : Routes())
    if (strcmp(r.name, argv[1]) == 0) route = &r;
  std::vector<Row> rows;
  if (!route || !ReadLog(argv[2], &rows)) {
    fprintf(stderr, "no route %s or no readable log %s\n", argv[1], argv[2]);
    return 2;
  }
  // A waypoint repeated makes a leg of no length, which is passed over.
  std::vector<Leg> legs;
  for (size_t i = 1; i < route->plan.size(); ++i) {
    const Waypoint &a = route->plan[i - 1], &b = route->plan[i];
    double d, unused;
    Sphere().Inverse(a.lat, a.lon, b.lat, b.lon, d, unused, unused);
    if (d > 1) legs.push_back({a, b, d / kMetresPerNm});
  }
  if (legs.empty()) return 2;

  bool ok = true;
  size_t active = 0;
  std::vector<double> worst_xtk(legs.size(), 0), worst_track(legs.size(), 0), worst_command(legs.size(), 0);
  std::vector<int> judged(legs.size(), 0);
  printf("%s: sequenced     time_s         lat         lon\n", route->name);
  for (const Row& r : rows) {
    auto matches = [&](size_t k) {
      if (k >= legs.size()) return false;
      OnLeg on = Measure(legs[k], r.lat, r.lon);
      double rate_mps = r.gs_kt * kMetresPerNm / 3600 * std::fabs(std::sin((r.track - on.course_deg) * kPi / 180));
      return std::fabs(std::fabs(on.xtk_nm) * kMetresPerNm - std::fabs(r.xtk_m)) < kMatchM + kLagS * rate_mps;
    };
    if (!matches(active)) {
      if (matches(active + 1)) {
        printf("%s: %-9s %10.1f %11.5f %11.5f\n", route->name, legs[active].to.ident, r.t, r.lat, r.lon);
        ++active;
      } else {
        printf("%s: at %.1f s the published cross-track %.1f m is neither leg %s-%s's nor the next one's\n",
               route->name, r.t, r.xtk_m, legs[active].from.ident, legs[active].to.ident);
        ok = false;
        continue;
      }
    }
    OnLeg on = Measure(legs[active], r.lat, r.lon);
    if (!std::isnan(r.command)) {
      double off = std::fabs(Wrap180(r.command - on.course_deg));
      if (off > kWorstCommandDeg && matches(active + 1))
        off = std::fabs(Wrap180(r.command - Measure(legs[active + 1], r.lat, r.lon).course_deg));
      worst_command[active] = std::max(worst_command[active], off);
    }
    bool by_hand = r.t >= route->hand_from_s && r.t <= route->hand_to_s;
    if (!by_hand && on.along_nm >= kWindowStartNm && on.along_nm <= legs[active].length_nm - kWindowEndNm) {
      ++judged[active];
      worst_xtk[active] = std::max(worst_xtk[active], std::fabs(on.xtk_nm));
      worst_track[active] = std::max(worst_track[active], std::fabs(Wrap180(r.track - on.course_deg)));
    }
  }
  if (active + 1 != legs.size()) {
    printf("%s: ended on leg %s-%s, not the last leg\n", route->name, legs[active].from.ident, legs[active].to.ident);
    ok = false;
  }
  printf("%s: leg        length_nm  judged  worst_xtk_nm  worst_track_off_deg  worst_command_off_deg\n",
         route->name);
  for (size_t k = 0; k < legs.size(); ++k) {
    printf("%s: %-4s-%-4s %9.2f %7d %13.3f %20.1f %22.1f\n", route->name, legs[k].from.ident, legs[k].to.ident,
           legs[k].length_nm, judged[k], worst_xtk[k], worst_track[k], worst_command[k]);
    if (judged[k] == 0 || worst_xtk[k] >= kWorstXtkNm || worst_track[k] > kWorstTrackDeg ||
        worst_command[k] > kWorstCommandDeg)
      ok = false;
  }
  printf("%s: %s\n", route->name, ok ? "passed" : "FAILED");
  return ok ? 0 : 1;
}

// Routes flown coupled: the aircraft steered by the published heading to steer as the host's
// autopilot steers it (rolling into a turn at 1 degree per second each second, at most standard
// rate, a rate of 0.3 degree per second for each degree still to turn), over made-up geometry:
// turns of 90 to 179 degrees, a figure eight, a route back to its start, one beyond 74 N with a
// large simulator variation, one across 180 degrees, a repeated waypoint. Sequencing, the worst
// cross-track and the heading commands are checked against GeographicLib on the navigator's
// sphere, never against the module's own functions.
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

#include "guidance/guidance_fixture.h"

namespace guidance_test {
namespace {

constexpr double kRadiusM = 6370144.8204;
constexpr double kDt = 0.1;  // seconds per step

double Wrap180(double a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

const GeographicLib::Geodesic& Sphere() {
  static const GeographicLib::Geodesic s(kRadiusM, 0);
  return s;
}

// Cross-track (NM, + right) of a point from the great circle a -> b, and how far along it is.
void Reference(double alat, double alon, double blat, double blon, double lat, double lon, double* xtk_nm,
               double* along_nm) {
  double d13, az13, az12, unused;
  Sphere().Inverse(alat, alon, lat, lon, d13, az13, unused);
  Sphere().Inverse(alat, alon, blat, blon, unused, az12, unused);
  double dx = std::asin(std::sin(d13 / kRadiusM) * std::sin((az13 - az12) * kPi / 180));
  *xtk_nm = dx * kRadiusM / 1852;
  *along_nm = std::acos(std::cos(d13 / kRadiusM) / std::cos(dx)) * kRadiusM / 1852 *
              (std::cos((az13 - az12) * kPi / 180) < 0 ? -1 : 1);
}

struct Flyer {
  double lat, lon, track, rate = 0, knots, variation;  // true track; simulator variation
  AircraftFix Fix() const {
    AircraftFix a = Aircraft(lat, lon, track, knots);
    a.heading_mag = std::fmod(track - variation + 720, 360);
    a.variation = variation;
    return SanitizeFix(a);
  }
  void Fly(double command_mag) {
    double diff = Wrap180(command_mag + variation - track);
    double wanted = std::clamp(0.3 * diff, -3.0, 3.0);
    rate += std::clamp(wanted - rate, -1.0 * kDt, 1.0 * kDt);
    track = std::fmod(track + rate * kDt + 360, 360);
    double az;
    Sphere().Direct(lat, lon, track, knots * 1852 / 3600 * kDt, lat, lon, az);
  }
};

struct Point {
  const char* ident;
  double lat, lon;
};

struct Flown {
  std::vector<std::string> sequence;  // the active waypoints in turn
  std::vector<double> worst_xtk_nm;   // per leg, 8 NM after its start to 1 NM before its end
  double worst_command_deg = 0;       // heading command from the desired track
  double worst_tae_error_deg = 0;     // published track angle error against the true one
};

class FlownRoutesTest : public GuidanceTest {
 protected:
  // FPL 0 := the points in order (repeated idents allowed); the aircraft `before_nm` before the
  // first waypoint on the first leg's line, shifted `offset_nm` to the right, heading along it.
  Flyer Prepare(const std::vector<Point>& plan, double knots, double variation, double offset_nm,
                double before_nm) {
    std::vector<small_db::Point> db;
    for (const Point& p : plan)
      if (std::none_of(db.begin(), db.end(), [&](const small_db::Point& q) { return q.ident == std::string(p.ident); }))
        db.push_back({p.ident, p.lat, p.lon});
    std::sort(db.begin(), db.end(), [](const small_db::Point& x, const small_db::Point& y) {
      return std::strcmp(x.ident, y.ident) < 0;
    });
    small_db::Fill({}, {}, {}, {}, {});
    AllocateRecords(kIntersection, static_cast<int32_t>(db.size()));
    for (size_t i = 0; i < db.size(); ++i) {
      small_db::CopyIdent(g_nav_db.intersections[i].ident, db[i].ident);
      g_nav_db.intersections[i].lat = db[i].lat;
      g_nav_db.intersections[i].lon = db[i].lon;
    }
    BuildIndexes();
    FlightPlan* fpl = PlanAt(0);
    std::memset(fpl, 0, sizeof *fpl);
    for (const Point& p : plan) fpl->entries[fpl->count++] = Entry(Int(p.ident));
    RecomputeLegFigures(fpl);

    double s12, az1, az2, lat, lon, az;
    Sphere().Inverse(plan[0].lat, plan[0].lon, plan[1].lat, plan[1].lon, s12, az1, az2);
    Sphere().Direct(plan[0].lat, plan[0].lon, az1 + 180, before_nm * 1852, lat, lon, az);
    Sphere().Direct(lat, lon, az1 + 90, offset_nm * 1852, lat, lon, az);
    return Flyer{lat, lon, az1, 0, knots, variation};
  }

  // Flies FPL 0 from before its first waypoint; after each step `sample` is called with the
  // aircraft and the distance flown in the step, and ends the flight by answering false.
  template <typename Sample>
  void FlyRouteSampled(const std::vector<Point>& plan, double knots, double offset_nm, double before_nm,
                       Sample sample) {
    Flyer f = Prepare(plan, knots, 0, offset_nm, before_nm);
    for (int step = 0; step < 3600 / kDt; ++step) {
      Step(f.Fix());
      if (!LegActive()) return;
      f.Fly(g_guidance_outputs.heading_to_steer_deg.load());
      if (!sample(f, knots * kDt / 3600)) return;
    }
  }

  // Flies FPL 0 until the last waypoint is 2 NM behind.
  Flown FlyRoute(std::vector<Point> plan, double knots, double variation = 0, double offset_nm = 0,
                 double before_nm = 4) {
    Flyer f = Prepare(plan, knots, variation, offset_nm, before_nm);

    // The legs of the plan that have a length.
    std::vector<int> ends;
    for (size_t i = 1; i < plan.size(); ++i)
      if (plan[i].lat != plan[i - 1].lat || plan[i].lon != plan[i - 1].lon) ends.push_back(static_cast<int>(i));
    Flown out;
    out.worst_xtk_nm.assign(ends.size(), 0);
    for (int step = 0; step < 6 * 3600 / kDt; ++step) {
      AircraftFix a = f.Fix();
      Step(a);
      const ActiveLeg* leg = ActiveLegRecord();
      if (leg == nullptr) break;
      std::string to = leg->to_waypoint->ident;
      if (out.sequence.empty() || out.sequence.back() != to) out.sequence.push_back(to);
      double command = g_guidance_outputs.heading_to_steer_deg.load();
      double steered_dtk = Route().anticipating ? Route().next.desired_track : leg->desired_track;
      // The command in the navigator's frame: the simulator's magnetic heading + the offset.
      double in_frame = command + (std::fabs(f.lat) > 74 || f.lat < -60 ? variation : 0);
      out.worst_command_deg = std::max(out.worst_command_deg, std::fabs(Wrap180(in_frame - steered_dtk)));
      for (size_t k = 0; k < ends.size(); ++k) {
        const Point& from = plan[ends[k] - 1];
        const Point& end = plan[ends[k]];
        double xtk, along, length, unused;
        Reference(from.lat, from.lon, end.lat, end.lon, f.lat, f.lon, &xtk, &along);
        Sphere().Inverse(from.lat, from.lon, end.lat, end.lon, length, unused, unused);
        length /= 1852;
        // Only the leg being flown and steered: its TO is the active one and the turn onto the
        // next leg has not begun (anticipation cuts the corner inside the last miles).
        if (ActiveIndex() == ends[k] && !Route().anticipating && along > 8 && along < length - 1) {
          if (getenv("FLOWN_TRACE") && std::fabs(xtk) > 0.3 && step % 10 == 0)
            printf("leg %zu along %.2f of %.2f xtk %.3f antic %d\n", k, along, length, xtk, Route().anticipating);
          out.worst_xtk_nm[k] = std::max(out.worst_xtk_nm[k], std::fabs(xtk));
        }
      }
      if (getenv("FLOWN_TRACE") && step % 100 == 0 && getenv("FLOWN_STEPS"))
        printf("%6.0f idx %d xtk %.3f cmd %.1f trk %.1f dtk %.1f\n", step * kDt, ActiveIndex(), leg->cross_track_nm, command, f.track, steered_dtk);
      // The track angle error in one frame: the aircraft's true track against the true course to
      // the TO (on the leg, more than 5 NM out, the course to the TO is the desired track to
      // within atan(xtk / distance)).
      double d_to, az_to, unused2;
      Sphere().Inverse(f.lat, f.lon, leg->to_lat, leg->to_lon, d_to, az_to, unused2);
      if (!Route().anticipating && d_to > 5 * 1852 && std::fabs(leg->cross_track_nm) < 0.3) {
        double tae = g_guidance_outputs.track_angle_error_deg.load();
        double slack = std::atan(0.3 * 1852 / d_to) * 180 / kPi;
        out.worst_tae_error_deg =
            std::max(out.worst_tae_error_deg, std::fabs(Wrap180(tae - (f.track - az_to))) - slack);
      }
      f.Fly(command);
      double to_end, unused;
      Sphere().Inverse(plan.back().lat, plan.back().lon, f.lat, f.lon, to_end, unused, unused);
      if (ActiveIndex() == ends.back() && ToFromFlag() == 0 && to_end > 2 * 1852) break;
    }
    return out;
  }
};

std::vector<std::string> Idents(const std::vector<Point>& plan) {
  std::vector<std::string> out;
  for (size_t i = 1; i < plan.size(); ++i)
    if (out.empty() || std::string(plan[i].ident) != out.back()) out.push_back(plan[i].ident);
  return out;
}

TEST_F(FlownRoutesTest, TheCorpusSequencesEveryWaypointInOrderAndStaysOnEachLeg) {
  struct Route {
    const char* name;
    std::vector<Point> plan;
    double knots, variation;
  };
  const std::vector<Route> routes = {
      // A 176 degree turn at BBB, then back past the start to the west and a right angle.
      {"reversal", {{"AAA", 51.0, -1.0}, {"BBB", 51.0, -0.2}, {"CCC", 51.02, -1.3}, {"DDD", 51.5, -1.3}}, 250, 0},
      // Out and back to the start: the first waypoint is also the last.
      {"round trip", {{"HOM", 52.0, 5.0}, {"EAS", 52.0, 5.8}, {"NOR", 52.5, 5.8}, {"HOM", 52.0, 5.0}}, 250, 0},
      // A figure eight crossing its own first leg.
      {"figure eight",
       {{"F1", 45.0, 10.0}, {"F2", 45.5, 10.5}, {"F3", 45.5, 10.0}, {"F4", 45.0, 10.5}, {"F5", 45.0, 11.2}}, 250, 0},
      // Beyond 74 N, the simulator's variation 12 degrees east.
      {"polar", {{"P1", 76.0, 15.0}, {"P2", 76.5, 18.0}, {"P3", 77.5, 18.0}, {"P4", 77.5, 13.0}}, 250, 12},
      // Across 180 degrees.
      {"antimeridian", {{"W1", 52.0, 179.2}, {"E1", 52.1, -179.3}, {"E2", 52.7, -179.0}}, 250, 0},
      // A repeated waypoint (a leg of no length) and 90 degree turns.
      {"repeated",
       {{"R1", 30.0, 40.0}, {"R2", 30.0, 40.6}, {"R2", 30.0, 40.6}, {"R3", 30.5, 40.6}, {"R4", 30.5, 41.3}}, 250, 0},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    SetUp();
    Flown f = FlyRoute(r.plan, r.knots, r.variation);
    EXPECT_EQ(f.sequence, Idents(r.plan));
    for (size_t k = 0; k < f.worst_xtk_nm.size(); ++k) EXPECT_LT(f.worst_xtk_nm[k], 0.3) << "leg " << k;
    EXPECT_LE(f.worst_command_deg, 45.0 + 1e-6);
    EXPECT_LT(f.worst_tae_error_deg, 0.5);
    TearDown();
  }
}


// The intercept flown: from 1 NM off the course, and onto the next leg after turns of 90 and 170
// degrees. Measured from the moment the aircraft heads within 45 degrees of the new course (the
// turn done): the distance flown until it is within 0.1 NM for good, the overshoot to the other
// side, and whether the heading command swings to the other side of the desired track once
// captured.
TEST_F(FlownRoutesTest, TheInterceptCapturesTheCourseWithoutOvershoot) {
  struct Case {
    const char* name;
    double turn, offset_nm, knots, within_nm;
  };
  const Case cases[] = {
      {"1 NM off, 120 kt", 0, 1, 120, 6},   {"1 NM off, 250 kt", 0, 1, 250, 6},
      {"1 NM off, 450 kt", 0, 1, 450, 12},  {"90 right, 120 kt", 90, 0, 120, 6},
      {"90 right, 250 kt", 90, 0, 250, 6},  {"90 right, 450 kt", 90, 0, 450, 12},
      {"170 right, 120 kt", 170, 0, 120, 6}, {"170 right, 250 kt", 170, 0, 250, 6},
      {"170 right, 450 kt", 170, 0, 450, 12}, {"170 left, 250 kt", -170, 0, 250, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // A 20 NM leg east along 40 N, then 60 NM on the turned course (or straight on).
    Point a{"AAA", 40.0, 20.0}, b{"BBB", 0, 0}, n{"NNN", 0, 0};
    double az;
    Sphere().Direct(a.lat, a.lon, 90, 20 * 1852, b.lat, b.lon, az);
    Sphere().Direct(b.lat, b.lon, az + c.turn, 60 * 1852, n.lat, n.lon, az);
    std::vector<Point> plan = {a, b, n};
    const Point& from = c.turn == 0 ? a : b;
    int leg_index = c.turn == 0 ? 1 : 2;
    // Fly with the route's own driver, sampling after each step.
    // swing: once captured, the largest correction to the side opposite the one at capture.
    double flown_after_turn = -1, captured_at = -1, overshoot = 0, swing = 0, side = 0, first = 0;
    bool turned = c.turn == 0;
    FlyRouteSampled(plan, c.knots, c.offset_nm, 6, [&](const Flyer& f, double step_nm) {
      if (ActiveIndex() != leg_index) return true;
      double xtk, along;
      Reference(from.lat, from.lon, n.lat, n.lon, f.lat, f.lon, &xtk, &along);
      double s12, course, unused;
      Sphere().Inverse(f.lat, f.lon, n.lat, n.lon, s12, course, unused);
      if (!turned && std::fabs(Wrap180(f.track - course)) <= 45) turned = true;
      if (!turned) return true;
      if (flown_after_turn < 0) {
        flown_after_turn = 0;
        side = xtk < 0 ? -1 : 1;
      }
      overshoot = std::max(overshoot, -side * xtk);
      flown_after_turn += step_nm;
      double correction =
          Wrap180(g_guidance_outputs.heading_to_steer_deg.load() - ActiveLegRecord()->desired_track);
      if (std::fabs(xtk) >= 0.1) {
        captured_at = -1;
      } else if (captured_at < 0) {
        captured_at = flown_after_turn;
        first = correction < 0 ? -1 : 1;
        swing = 0;
      }
      if (captured_at >= 0) swing = std::max(swing, -first * correction);
      return flown_after_turn < 30;
    });
    ASSERT_GE(captured_at, 0);
    EXPECT_LE(captured_at, c.within_nm);
    EXPECT_LT(overshoot, 0.05);  // past the line to the other side
    EXPECT_LT(swing, 1.0);  // no heading oscillation once captured
    std::printf("%-18s within 0.1 NM %5.2f NM after the turn, overshoot %.3f NM\n", c.name, captured_at, overshoot);
    TearDown();
  }
}

}  // namespace
}  // namespace guidance_test

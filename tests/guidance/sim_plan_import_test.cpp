// The simulator's GPS flight-plan block into FPL 0: the block built here byte by byte at the
// offsets of the simulator's layout, its waypoint array behind a 32-bit address.
#include <cstdint>
#include <string>
#include <vector>

#include "guidance/guidance_fixture.h"
#include "guidance/sim_plan_import.h"
#include "runtime/plan_hand_over.h"

namespace guidance_test {
namespace {

// Tests the import of the simulator's GPS flight-plan block into FPL 0. Block() writes a 256-byte
// block and fills g_array with one 64-byte entry per waypoint, while Resolve, installed in SetUp,
// hands back g_array only for kArrayAddress. FillImportBuffer returns the number of waypoints it
// took, 0 when the block is unusable, and ApplySimPlanImportFor then puts the pending plan into
// FPL 0 and re-evaluates the route.
constexpr uint32_t kArrayAddress = 0x00401000;  // as the 32-bit simulator would give it
std::vector<uint8_t> g_array;

const uint8_t* Resolve(uint32_t address, uint32_t bytes) {
  // A request for more bytes than Block() wrote gets null, so a count larger than the entries
  // built cannot be read past g_array.
  if (address != kArrayAddress || bytes > g_array.size()) return nullptr;
  return g_array.data();
}

struct SimWaypoint {
  std::string ident;
  double lat, lon;
};

class SimPlanImportTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    std::vector<small_db::Point> points;
    // Reserving first keeps every idents_ string in place, so the c_str() pointers kept in points
    // stay valid while the loop pushes.
    idents_.reserve(35);
    for (int i = 0; i < 35; ++i) {
      // Idents W10 to W44, each record 0.1 degree north and 0.05 degree east of the one before.
      idents_.push_back("W" + std::to_string(10 + i));
      points.push_back({idents_.back().c_str(), 55.0 + 0.1 * i, 37.0 + 0.05 * i});
    }
    // Two records named DUP, 2 degrees apart.
    points.push_back({"DUP", 50.0, 30.0});
    points.push_back({"DUP", 52.0, 30.0});
    small_db::Fill({}, {}, {}, {}, {});
    AllocateRecords(kIntersection, static_cast<int32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
      PointRecord& r = g_nav_db.intersections[i];
      small_db::CopyIdent(r.ident, points[i].ident);
      r.lat = points[i].lat;
      r.lon = points[i].lon;
    }
    BuildIndexes();
    SetSimAddressResolver(Resolve);
    // Cleared here so that no plan left pending by an earlier test is applied.
    ClearPlanHandOver();
  }
  void TearDown() override {
    SetSimAddressResolver(nullptr);
    ClearPlanHandOver();
    GuidanceTest::TearDown();
  }
  // The block: loaded flag, the word that must be zero, the count, the array's address.
  std::vector<uint8_t> Block(const std::vector<SimWaypoint>& wps, uint32_t loaded = 1, uint32_t word72 = 0) {
    std::vector<uint8_t> block(256, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&block[at], &v, 4); };
    put32(64, loaded);
    put32(72, word72);
    put32(168, static_cast<uint32_t>(wps.size()));
    put32(172, kArrayAddress);
    g_array.assign(wps.size() * 64, 0);
    for (size_t i = 0; i < wps.size(); ++i) {
      uint8_t* e = &g_array[i * 64];
      // Latitude is stored as degrees divided by 90 / (10001750 x 2^32), and longitude as a
      // fraction of a full turn scaled by 2^64; 37 degrees east, for example, gives about 0.103 x
      // 2^64, within int64.
      int64_t lat = static_cast<int64_t>(wps[i].lat / (90.0 / (10001750.0 * 4294967296.0)));
      int64_t lon = static_cast<int64_t>(wps[i].lon / 360.0 * 18446744073709551616.0);
      std::memcpy(e + 8, &lat, 8);
      std::memcpy(e + 16, &lon, 8);
      // At most 7 ident bytes are copied, so the zeroed eighth byte always ends the name.
      std::memcpy(e + 56, wps[i].ident.c_str(), std::min<size_t>(wps[i].ident.size(), 7));
    }
    return block;
  }
  std::vector<SimWaypoint> Route(int n) {
    std::vector<SimWaypoint> r;
    // Each point lies 0.01 degree off its record, yet the tests expect every one of them found.
    for (int i = 0; i < n; ++i) r.push_back({idents_[i], 55.0 + 0.1 * i + 0.01, 37.0 + 0.05 * i - 0.01});
    return r;
  }
  static std::string Fpl0() {
    std::string s;
    const FlightPlan& p = g_flight_plans[0];
    for (int i = 0; i < p.count; ++i) s += p.entries[i].waypoint ? p.entries[i].waypoint->ident : "-", s += ' ';
    return s;
  }
  std::vector<std::string> idents_;
};

TEST_F(SimPlanImportTest, ALongPlanKeepsItsFirst29WaypointsAndItsDestination) {
  std::vector<uint8_t> block = Block(Route(35));
  // 35 waypoints come down to 30: the first 29 (W10 to W38) and the last, W44, as entry 29.
  EXPECT_EQ(FillImportBuffer(block.data()), 30);
  ApplySimPlanImportFor(Aircraft(55.0, 36.9, 45, 250));
  const FlightPlan& p = g_flight_plans[0];
  ASSERT_EQ(p.count, 30);
  EXPECT_STREQ(p.entries[28].waypoint->ident, "W38");
  EXPECT_STREQ(p.entries[29].waypoint->ident, "W44");
  EXPECT_EQ(NavigationType(), kNavPlan);  // the route re-evaluated at once
}

TEST_F(SimPlanImportTest, MissingPointsAreLeftOutAndTheNearRecordOfTwoIsTaken) {
  std::vector<SimWaypoint> wps = {{"W10", 55.0, 37.0}, {"USR01", 55.05, 37.02}, {"DUP", 52.3, 30.2}, {"W12", 55.2, 37.1}};
  std::vector<uint8_t> block = Block(wps);
  // USR01 has no record and is dropped; DUP at 52.3 N is nearer the record at 52.0 than the one at
  // 50.0, which entry 1's latitude then checks.
  EXPECT_EQ(FillImportBuffer(block.data()), 3);
  ApplySimPlanImportFor(Aircraft(55.0, 36.9, 45, 250));
  EXPECT_EQ(Fpl0(), "W10 DUP W12 ");
  EXPECT_EQ(g_flight_plans[0].entries[1].waypoint->lat, 52.0);
}

TEST_F(SimPlanImportTest, NothingHappensWithoutAUsablePlanOrOutsideOperation) {
  SetPlan(0, {"W20", "W21"});
  struct Case {
    const char* what;
    std::vector<SimWaypoint> wps;
    uint32_t loaded, word72;
    DeviceState state;
  } cases[] = {
      {"not operating", Route(5), 1, 0, kDeviceSelfTest},
      {"no plan loaded", Route(5), 0, 0, kDeviceOperating},
      {"word 72 set", Route(5), 1, 1, kDeviceOperating},
      {"one waypoint", Route(1), 1, 0, kDeviceOperating},
      {"one match", {{"W10", 55.0, 37.0}, {"NONE", 55.0, 37.0}, {"W11", 40.0, 37.0}}, 1, 0, kDeviceOperating},
  };
  // In the last case, NONE has no record and W11 lies 15 degrees from its own, leaving W10 alone,
  // and still nothing is imported.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDeviceState(c.state);
    std::vector<uint8_t> block = Block(c.wps, c.loaded, c.word72);
    EXPECT_EQ(FillImportBuffer(block.data()), 0);
  }
  SetDeviceState(kDeviceOperating);
  EXPECT_EQ(FillImportBuffer(nullptr), 0);
  // A count whose array could not lie in a 32-bit address space is not read at all.
  std::vector<uint8_t> absurd = Block(Route(5));
  // 0x08000000 entries of 64 bytes make 2^33 bytes, more than a 32-bit address space holds.
  uint32_t huge = 0x08000000;
  std::memcpy(&absurd[168], &huge, 4);
  EXPECT_EQ(FillImportBuffer(absurd.data()), 0);
  ApplySimPlanImportFor(Aircraft(55.0, 36.9, 45, 250));  // nothing pending: nothing changes
  EXPECT_EQ(Fpl0(), "W20 W21 ");
}

TEST_F(SimPlanImportTest, ADirectToAPlanWaypointEndsButAPlainDirectToStays) {
  SetPlan(0, {"W10", "W11", "W12"});
  AircraftFix a = Aircraft(55.0, 36.9, 45, 250);
  // W12 is in the plan, so this direct-to is to a plan waypoint (kNavDirectPlan), and the import
  // ends it.
  ActivateDirectTo(Entry(Int("W12")), -1, a);
  Step(a);
  ASSERT_EQ(NavigationType(), kNavDirectPlan);
  std::vector<uint8_t> block = Block(Route(4));
  ASSERT_GT(FillImportBuffer(block.data()), 0);
  ApplySimPlanImportFor(a);
  EXPECT_EQ(NavigationType(), kNavPlan);

  // W30 is not in the plan: after this plain direct-to the import leaves kNavDirect in place.
  ActivateDirectTo(Entry(Int("W30")), -1, a);
  ASSERT_GT(FillImportBuffer(block.data()), 0);
  ApplySimPlanImportFor(a);
  EXPECT_EQ(NavigationType(), kNavDirect);
}

}  // namespace
}  // namespace guidance_test

// The simulator link's update runs on the simulator's thread, whose x87 unit Direct3D leaves at
// 24-bit precision. What it stores and sends must not depend on that: the aircraft state is the
// token values as read, and the autopilot heading the same whole degree as at 53 bits, also for
// headings a hair either side of a half degree. (Meaningful in the i686 build, whose doubles go
// through the x87 unit; elsewhere the precision reaches no double.)
#include <cmath>

#include "guidance/aircraft_state.h"
#include "platform/fpu_precision.h"
#include "sim_link_fixture.h"

namespace {

using plat::FpuPrecision;

uint32_t SentHeading(double heading, FpuPrecision precision) {
  GuidanceOutputs& o = g_guidance_outputs;
  o.heading_to_steer_deg = heading;
  o.readiness = 1;
  o.leg_active = 1;
  fake::Sim().events.clear();
  {
    plat::ScopedFpuPrecision at(precision);
    SimUpdate();
  }
  return fake::Sim().events.empty() ? 0xFFFFFFFFu : fake::Sim().events[0].value;
}

class SimLinkPrecision : public SimLinkTest {};

TEST_F(SimLinkPrecision, AtTwentyFourBitsTheUpdateGivesTheSameResults) {
  Device().ap_heading_output.store(1);
  const double headings[] = {0.5,
                             std::nextafter(0.5, 0.0),
                             std::nextafter(271.5, 300.0),
                             std::nextafter(271.5, 0.0),
                             359.49999999,
                             359.5,
                             123.456789012345};
  for (double h : headings)
    EXPECT_EQ(SentHeading(h, FpuPrecision::kPrecision24), SentHeading(h, FpuPrecision::kPrecision53))
        << h;

  auto& t = fake::Sim().tokens;
  t[TOKEN_LATITUDE] = 55.123456789012 / kSimLatToDeg;
  t[TOKEN_LONGITUDE] = 37.987654321098 / kSimLonToDeg;
  t[TOKEN_GROUND_VELOCITY_NORTH] = 101.123456789;
  t[TOKEN_ALTITUDE] = 914.4000001;
  {
    plat::ScopedFpuPrecision at(FpuPrecision::kPrecision24);
    SimUpdate();
  }
  const AircraftState& a = g_aircraft;
  EXPECT_EQ(a.latitude_raw, t[TOKEN_LATITUDE]);
  EXPECT_EQ(a.longitude_raw, t[TOKEN_LONGITUDE]);
  EXPECT_EQ(a.velocity_north, 101.123456789);
  EXPECT_EQ(a.altitude_m, 914.4000001);
}

}  // namespace

// The simulator link: token variables into the aircraft state, guidance outputs into the named
// variables and the interface object, and the autopilot heading command.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/aircraft_snapshot.h"
#include "sim_link_fixture.h"

namespace {

// Token ids as the link must name them, in this exact order, both when it registers them and when
// it reads them on each update; the tests compare whole vectors, so any reordering of the link's
// table makes them fail.
const std::vector<std::string> kTokenOrder = {"554", "555", "86", "81", "82", "72", "71",
                                              "6",   "7",   "8",  "9",  "5",  "60", "829"};

// Collects the log entries that start with prefix, keeping log order and cutting the prefix off;
// rfind at position 0 is a starts-with test, so "init 554" with prefix "init " gives "554".
std::vector<std::string> Calls(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& s : fake::Sim().log)
    if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
  return out;
}

TEST_F(SimLinkTest, TokensAreInitialisedAndLookedUpInTableOrder) {
  // SetUp has already registered the tokens but then cleared the log, so this second registration
  // leaves exactly one init entry per token.
  RegisterTokenVariables();
  EXPECT_EQ(Calls("init "), kTokenOrder);
  SimUpdate();
  EXPECT_EQ(Calls("lookup "), kTokenOrder);
}

TEST_F(SimLinkTest, NamedVariablesLiveFromPreInstallToPreKill) {
  // Only the four variables registered by name are removed, GPS_N1_GOT first; the interface object
  // published in SetUp stays as the one registration left.
  UnregisterNamedVariables();
  EXPECT_EQ(Calls("unreg "),
            (std::vector<std::string>{"GPS_N1_GOT", "GPS_N1_LBU", "GPS_N1_LBU_DIF",
                                      "GPS_N1_PU_DELTA"}));
  EXPECT_TRUE(fake::Sim().registered.count("ORVANTINTERFACE"));
  EXPECT_EQ(fake::Sim().registered.size(), 1u);
  // Registration logs each name with the number the link passed for it, in an order that differs
  // from the unregister order.
  RegisterNamedVariables();
  EXPECT_EQ(Calls("reg "),
            (std::vector<std::string>{"GPS_N1_LBU 33", "GPS_N1_LBU_DIF 33", "GPS_N1_GOT 34",
                                      "GPS_N1_PU_DELTA 33"}));
}

TEST_F(SimLinkTest, UpdatePublishesOneAircraftSnapshot) {
  auto& t = fake::Sim().tokens;
  t[TOKEN_GROUND_VELOCITY_NORTH] = 101.5;
  t[TOKEN_GROUND_VELOCITY_EAST] = -20.25;
  t[TOKEN_TRUE_HEADING] = 350.0;
  t[TOKEN_MAGNETIC_HEADING] = 340.0;
  t[TOKEN_MAGNETIC_VARIATION] = 10.0;
  // Positions go into the fake table in raw simulator units, degrees divided by the conversion
  // constants, and the snapshot must keep them raw: multiplying back gives the degrees to within
  // 1e-12.
  t[TOKEN_LONGITUDE] = 37.25 / kSimLonToDeg;
  t[TOKEN_LATITUDE] = 55.5 / kSimLatToDeg;
  t[TOKEN_ALTITUDE] = 914.4;
  t[TOKEN_ON_GROUND] = 0.7;  // truncated: airborne
  SimUpdate();
  AircraftSnapshot a = LatestAircraftSnapshot();
  EXPECT_DOUBLE_EQ(a.velocity_north, 101.5);
  EXPECT_DOUBLE_EQ(a.velocity_east, -20.25);
  EXPECT_DOUBLE_EQ(a.heading_true, 350.0);
  EXPECT_DOUBLE_EQ(a.heading_mag, 340.0);
  EXPECT_DOUBLE_EQ(a.variation, 10.0);
  EXPECT_NEAR(a.longitude_raw * kSimLonToDeg, 37.25, 1e-12);
  EXPECT_NEAR(a.latitude_raw * kSimLatToDeg, 55.5, 1e-12);
  EXPECT_DOUBLE_EQ(a.altitude_m, 914.4);
  EXPECT_EQ(a.on_ground, 0);
  // Exactly 1 reads as on the ground, so only the integer part of the token counts.
  t[TOKEN_ON_GROUND] = 1.0;
  SimUpdate();
  EXPECT_EQ(LatestAircraftSnapshot().on_ground, 1);
}

TEST_F(SimLinkTest, UpdateCopiesGuidanceIntoTheNamedVariables) {
  SetGuidance(Flying());
  EXPECT_EQ(Registered<int32_t>("GPS_N1_GOT"), 0);  // nothing copied before the update
  SimUpdate();
  EXPECT_DOUBLE_EQ(Registered<double>("GPS_N1_LBU"), -150.5);
  EXPECT_DOUBLE_EQ(Registered<double>("GPS_N1_LBU_DIF"), 3.25);
  EXPECT_DOUBLE_EQ(Registered<double>("GPS_N1_PU_DELTA"), -7.5);
  EXPECT_EQ(Registered<int32_t>("GPS_N1_GOT"), 1);
  // The same update also takes the heading to steer as the autopilot heading.
  EXPECT_DOUBLE_EQ(AutopilotHeading(), 92.4);
  // Zeroed guidance clears GPS_N1_GOT again at the next update, so readiness is copied on every
  // update, not only when it rises.
  SetGuidance({});
  SimUpdate();
  EXPECT_EQ(Registered<int32_t>("GPS_N1_GOT"), 0);
}

// ---------------------------------------------------------------- autopilot heading

TEST_F(SimLinkTest, HeadingIsSentEveryUpdateOnlyWhileCoupledAndReady) {
  Guidance g = Flying();
  SetGuidance(g);
  SimUpdate();
  // The heading goes out as a key event only while coupling is on and readiness is 1; coupling is
  // still off here.
  EXPECT_TRUE(fake::Sim().events.empty()) << "coupling off";

  // The menu command toggles coupling: this call turns it on and the call after the loop turns it
  // off.
  MenuCommand(kMenuApToggle, nullptr, 0);
  // Coupled now, but with readiness 0 there is still no event.
  g.readiness = 0;
  SetGuidance(g);
  SimUpdate();
  EXPECT_TRUE(fake::Sim().events.empty()) << "not ready";

  g.readiness = 1;
  SetGuidance(g);
  // Three updates with an unchanged heading give three events, each carrying the heading 92.4
  // rounded to 92.
  for (int i = 0; i < 3; ++i) SimUpdate();
  ASSERT_EQ(fake::Sim().events.size(), 3u) << "no change detection";
  for (const fake::KeyEvent& e : fake::Sim().events) {
    EXPECT_EQ(e.event, 66042u);
    EXPECT_EQ(e.value, 92u);
  }

  MenuCommand(kMenuApToggle, nullptr, 0);
  // Uncoupling stops the sending, so the count stays at 3.
  SimUpdate();
  EXPECT_EQ(fake::Sim().events.size(), 3u) << "coupling off again";
}

TEST_F(SimLinkTest, HeadingIsSentInWholeDegrees) {
  // The heading is rounded to the nearest whole degree with halves going up (0.5 to 1, 271.5 to
  // 272), and 359.6 gives 360, not 0.
  struct Case {
    double heading;
    uint32_t sent;
  } cases[] = {{359.6, 360}, {0.4, 0}, {0.5, 1}, {180.49, 180}, {271.5, 272}};
  // Setting the heading output directly, instead of through the menu toggle, keeps it on for every
  // case.
  Device().ap_heading_output.store(1);
  for (const Case& c : cases) {
    Guidance g = Flying();
    g.heading_to_steer = c.heading;
    SetGuidance(g);
    // Events are cleared for each case, so each update must add exactly one.
    fake::Sim().events.clear();
    SimUpdate();
    ASSERT_EQ(fake::Sim().events.size(), 1u) << c.heading;
    EXPECT_EQ(fake::Sim().events[0].value, c.sent) << c.heading;
  }
}

// ---------------------------------------------------------------- interface refresh

double Number(unsigned index, int* answer) {
  // Starts at -1 so that a refused read is visible; answer receives get's own return, 1 when the
  // slot answered and 0 when it did not.
  double v = -1;
  *answer = Interface()->get(index, &v);
  return v;
}

TEST_F(SimLinkTest, BeforeTheFirstLegOnlyReadinessAnswers) {
  // The only update so far is SetUp's, which copied zero guidance, so readiness reads 0 and the
  // number slots refuse; index 8 refuses as well.
  RefreshInterface();
  unsigned char out[8];
  for (unsigned i : {0u, 1u, 2u, 3u, 5u, 8u}) EXPECT_EQ(Interface()->get(i, out), 0) << i;
  int32_t ready = -1;
  EXPECT_EQ(Interface()->get(kNavReadiness, &ready), 1);
  EXPECT_EQ(ready, 0);
  int32_t value = 3;
  // The track angle error slot takes no writes.
  EXPECT_EQ(Interface()->set(kNavTrackAngleError, &value), 0);
}

TEST_F(SimLinkTest, RefreshPublishesTheFlownLeg) {
  SetGuidance(Flying());
  // The update copies the guidance into the named variables and the refresh then fills the
  // interface from them: the five number slots answer with Flying's values and readiness reads 1.
  SimUpdate();
  RefreshInterface();
  struct Slot {
    unsigned index;
    double value;
  } slots[] = {{kNavDistance, 12.3},    {kNavBearing, 271.5},          {kNavCrossTrack, -150.5},
               {kNavCrossTrackRate, 3.25}, {kNavTrackAngleError, -7.5}};
  for (const Slot& s : slots) {
    int answer = 0;
    EXPECT_DOUBLE_EQ(Number(s.index, &answer), s.value) << s.index;
    EXPECT_EQ(answer, 1) << s.index;
  }
  int32_t ready = 0;
  EXPECT_EQ(Interface()->get(kNavReadiness, &ready), 1);
  EXPECT_EQ(ready, 1);
}

TEST_F(SimLinkTest, RefreshTakesReadinessFromTheNamedVariable) {
  // The guidance is ready but no simulator update has copied it yet: "GPS_N1_GOT" is still 0.
  SetGuidance(Flying());
  RefreshInterface();
  // answer starts at 1, so it can only become 0 through a refusal.
  int answer = 1;
  Number(kNavDistance, &answer);
  EXPECT_EQ(answer, 0);
}

TEST_F(SimLinkTest, LosingTheLegMarksValuesStaleAndKeepsThem) {
  SetGuidance(Flying());
  SimUpdate();
  RefreshInterface();
  Guidance lost = Flying();
  lost.leg_active = 0;
  lost.readiness = 0;
  // A different distance while the leg is lost shows whether the refresh overwrites values that it
  // marks invalid.
  lost.distance_nm = 99;
  SetGuidance(lost);
  SimUpdate();
  RefreshInterface();
  for (unsigned i : {0u, 1u, 2u, 3u, 5u}) {
    int answer = 1;
    Number(i, &answer);
    EXPECT_EQ(answer, 0) << i;
  }
  // Reading the slot directly bypasses get's validity check: the distance is still the flown leg's
  // 12.3, not the lost leg's 99.
  EXPECT_DOUBLE_EQ(Interface()->slots[kNavDistance].value.number, 12.3);
  int32_t ready = -1;
  EXPECT_EQ(Interface()->get(kNavReadiness, &ready), 1);
  EXPECT_EQ(ready, 0);

  // Ready again on a new leg: valid again with the new values.
  SetGuidance(Flying());
  SimUpdate();
  RefreshInterface();
  int answer = 0;
  EXPECT_DOUBLE_EQ(Number(kNavDistance, &answer), 12.3);
  EXPECT_EQ(answer, 1);
}

TEST_F(SimLinkTest, RefreshWithoutAnObjectDoesNothing) {
  // With the object withdrawn the refresh has nothing to fill, and the device must still report
  // power available afterwards.
  WithdrawInterface();
  SetGuidance(Flying());
  SimUpdate();
  RefreshInterface();  // must not crash
  EXPECT_TRUE(PowerAvailable());
}

// ---------------------------------------------------------------- without a simulator

TEST(SimLinkWithoutTables, EveryEntryIsSafe) {
  // Every entry point runs with no simulator tables; readiness and the heading output are set so
  // that the heading path is reached too. There are no expectations: the test only requires that
  // none of the calls crash.
  SetSimulatorTables(nullptr, nullptr);
  RegisterTokenVariables();
  RegisterNamedVariables();
  Device().ap_heading_output.store(1);
  g_guidance_outputs.readiness = 1;
  SimUpdate();
  UnregisterNamedVariables();
  MenuCommand(kMenuHideShow, nullptr, 0);
  Device().ap_heading_output.store(0);
  g_guidance_outputs.readiness = 0;
  SimUpdate();
}

}  // namespace

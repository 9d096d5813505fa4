// The navigation bridge against the navigator's own interface object on the fake simulator:
// the six republished variables and their one-update lag, the power write-back through
// "XXXXX", zeros without the navigator, and the test display's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bridge_gauges.h"
#include "bridge_link.h"
#include "sim_link_fixture.h"

namespace {

// The bridge sets these names in this order on each update; the first test compares the first six
// logged sets with this list.
const std::vector<std::string> kPublished = {"ORV_GOTOVN",   "ORV_LBU",  "ORV_LBU_DIF",
                                             "ORV_PU_DELTA", "ORV_UGOL", "ORV_DALN"};

class BridgeTest : public SimLinkTest {
 protected:
  // The bridge is pointed at the fixture's fake panel table, and its stored readings and power
  // flag are reset before each test.
  void SetUp() override {
    SimLinkTest::SetUp();
    g_bridge_panels = panels_;
    g_bridge_values = BridgeValues{};
    g_bridge_power_available = 1;
  }
  // The bridge's panel pointer is cleared before the base fixture tears down its table.
  void TearDown() override {
    g_bridge_panels = nullptr;
    SimLinkTest::TearDown();
  }

  // The navigator's guidance reaches its object: a simulator update, then the worker's refresh.
  static void NavigatorPublishes(const Guidance& g) {
    // Guidance reaches the object only after a simulator update followed by the worker's refresh;
    // both calls are needed.
    SetGuidance(g);
    SimUpdate();
    RefreshInterface();
  }
  // Only the pre-update service sets variables; the other services only look up names.
  static void BridgeUpdate() { BridgeService(PANEL_SERVICE_PRE_UPDATE); }

  static std::vector<double> PublishedValues() {
    std::vector<double> v;
    for (const std::string& n : kPublished) v.push_back(fake::Named(n));
    return v;
  }
  static int32_t Slot(unsigned index) { return Interface()->slots[index].value.integer; }
};

// Two updates set six variables each, which gives twelve sets. With no interface, every published
// value is zero, even though "XXXXX" is 1.
TEST_F(BridgeTest, WithoutTheNavigatorEverythingIsZero) {
  WithdrawInterface();
  fake::SetNamed("XXXXX", 1);
  BridgeUpdate();
  BridgeUpdate();
  EXPECT_EQ(PublishedValues(), std::vector<double>(6, 0.0));
  std::vector<std::string> sets;
  for (const std::string& s : fake::Sim().log)
    if (s.rfind("set ", 0) == 0) sets.push_back(s.substr(4));
  EXPECT_EQ(sets.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(sets.begin(), sets.begin() + 6), kPublished);
}

// Each update publishes what the bridge read on the previous one. So the first update after new
// guidance still shows zeros, and a change of distance from 12.3 to 11.75 appears one update late.
TEST_F(BridgeTest, VariablesShowWhatTheNavigatorPublishedOneUpdateEarlier) {
  NavigatorPublishes(Flying());
  BridgeUpdate();
  EXPECT_EQ(PublishedValues(), std::vector<double>(6, 0.0)) << "first update: last readings";
  BridgeUpdate();
  EXPECT_EQ(PublishedValues(), (std::vector<double>{1, -150.5, 3.25, -7.5, 271.5, 12.3}));

  Guidance closer = Flying();
  closer.distance_nm = 11.75;
  NavigatorPublishes(closer);
  BridgeUpdate();
  EXPECT_EQ(fake::Named("ORV_DALN"), 12.3);
  BridgeUpdate();
  EXPECT_EQ(fake::Named("ORV_DALN"), 11.75);
}

// The first update after readiness is lost still shows the Flying values, stored the update
// before. The second shows zeros.
TEST_F(BridgeTest, ANavigatorThatIsNotReadyGivesZeros) {
  NavigatorPublishes(Flying());
  BridgeUpdate();
  Guidance lost = Flying();
  lost.leg_active = 0;
  lost.readiness = 0;
  NavigatorPublishes(lost);
  BridgeUpdate();
  BridgeUpdate();
  EXPECT_EQ(PublishedValues(), std::vector<double>(6, 0.0));
}

// The signal is truncated toward zero before it is stored: 1.9 becomes 1, 0.99 and -0.5 become 0,
// and -1 stays -1. 1e12 and NaN are stored as 0. Only 1 means power, so a stored 2 is off. Every
// update writes external power as 1.
TEST_F(BridgeTest, PowerFollowsThePanelSignalTruncated) {
  struct Case {
    double signal;
    int32_t available;
    bool powered;
  } cases[] = {{1, 1, true},      {0, 0, false},   {1.9, 1, true},   {0.99, 0, false},
               {2, 2, false},     {-0.5, 0, false}, {-1, -1, false}, {1e12, 0, false},
               {std::numeric_limits<double>::quiet_NaN(), 0, false}};
  for (const Case& c : cases) {
    fake::SetNamed("XXXXX", c.signal);
    BridgeUpdate();
    EXPECT_EQ(Slot(kNavExternalPower), 1) << c.signal;
    EXPECT_EQ(Slot(kNavPowerAvailable), c.available) << c.signal;
    EXPECT_EQ(PowerAvailable(), c.powered) << c.signal;
  }
}

// No "XXXXX" on the panel: no power, and the simulator is never asked about id -1 (whose answer
// is not documented; the fake answers 1). A gauge that defines the signal later is followed.
TEST_F(BridgeTest, AnUndefinedPowerSignalKeepsTheNavigatorOffUntilItIsDefined) {
  EXPECT_TRUE(PowerAvailable()) << "no other gauge yet: the knob decides";
  BridgeUpdate();
  BridgeUpdate();
  EXPECT_EQ(fake::Named("XXXXX"), -12345.0) << "the bridge does not define it";
  // After an update, external power is 1 and available is 0, so the power rule reports no power.
  EXPECT_FALSE(PowerAvailable());
  EXPECT_EQ(Slot(kNavPowerAvailable), 0);
  // No "get invalid" line means GetNamed was never asked for id -1.
  for (const std::string& line : fake::Sim().log) EXPECT_EQ(line.find("get invalid"), std::string::npos) << line;
  fake::SetNamed("XXXXX", 1);
  BridgeUpdate();
  EXPECT_TRUE(PowerAvailable());
}

// Install, draw and kill produce no "set" line, leave external power at 0 and store no distance,
// even when guidance is ready.
TEST_F(BridgeTest, OtherServicesOnlyLookUpTheNames) {
  NavigatorPublishes(Flying());
  fake::SetNamed("XXXXX", 1);
  for (SINT32 service : {PANEL_SERVICE_PRE_INSTALL, PANEL_SERVICE_PRE_DRAW, PANEL_SERVICE_PRE_KILL})
    BridgeService(service);
  EXPECT_EQ(PublishedValues(), std::vector<double>(6, 0.0)) << "registered, never set";
  for (const std::string& s : fake::Sim().log) EXPECT_NE(s.rfind("set ", 0), 0u) << s;
  EXPECT_EQ(Slot(kNavExternalPower), 0);
  EXPECT_EQ(g_bridge_values.distance_nm, 0.0);
}

// ---------------------------------------------------------------- the test display

std::vector<ELEMENT_STRING*> TestFields() {
  // The fields are the elements chained after the background through next_element[0]. The walk
  // stops at a null link or after ten elements.
  std::vector<ELEMENT_STRING*> fields;
  ELEMENT_HEADER* background = g_gps_test_gauge.elements_list[0];
  ELEMENT_HEADER* e = background->next_element ? background->next_element[0] : nullptr;
  while (e != nullptr && fields.size() < 10) {
    fields.push_back(reinterpret_cast<ELEMENT_STRING*>(e));
    e = e->next_element ? e->next_element[0] : nullptr;
  }
  return fields;
}

std::vector<std::string> FieldTexts() {
  std::vector<std::string> texts;
  for (ELEMENT_STRING* f : TestFields()) {
    // The callback is run first, so the string holds the text for the current bridge values.
    f->update_cb(f);
    const char* text = f->string;  // a copy: the 64-bit records are 4-byte packed
    texts.emplace_back(text);
  }
  return texts;
}

TEST_F(BridgeTest, TestDisplayShowsTheBridgeValues) {
  std::vector<ELEMENT_STRING*> fields = TestFields();
  ASSERT_EQ(fields.size(), 6u);
  // The six fields sit in one column at x 60, 20 units apart from y 4.
  const int rows[] = {4, 24, 44, 64, 84, 104};
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->element_type, static_cast<UINT32>(ELEMENT_TYPE_STRING));
    EXPECT_EQ(fields[i]->position.x, 60);
    EXPECT_EQ(fields[i]->position.y, rows[i]);
  }
  // The first field is an integer right-aligned in six characters, the next four show two
  // decimals, and distance shows one decimal in five characters.
  EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"     0", "0.00", "0.00", "0.00", "0.00",
                                                    "  0.0"}));
  NavigatorPublishes(Flying());
  BridgeUpdate();
  EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"     1", "-150.50", "3.25", "-7.50",
                                                    "271.50", " 12.3"}));
  // The callback also returns the field's numeric value, here the distance 12.3.
  EXPECT_EQ(fields[5]->update_cb(fields[5]), 12.3);
}

}  // namespace

// padio's ATC identification through the host's traffic service, found by name with
// panel_get_registered_c_callback: the text as the host holds it, cut to 259 characters, and
// the empty text at every failing step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host_services.h"
#include "panel_table.h"
#include "simulator.h"

namespace host {
namespace {

class TrafficService : public testing::Test {
 protected:
  void SetUp() override { StartSimulator(); }
  void TearDown() override { StopSimulator(); }
};

TEST_F(TrafficService, AtcIdentificationOfTheUserAircraft) {
  struct Case {
    std::string held, read;
  } cases[] = {
      {"RA-85001", "RA-85001"},
      {"", ""},
      {std::string(259, 'A'), std::string(259, 'A')},
      {std::string(300, 'B'), std::string(259, 'B')},  // the service's text is cut, terminated
  };
  for (const Case& c : cases) {
    Sim().atc_id = c.held;
    EXPECT_EQ(std::string(AtcIdentification(PanelTable())), c.read) << c.held.size();
  }
}

TEST_F(TrafficService, OtherNamesFindNoService) {
  EXPECT_NE(PanelTable()->panel_get_registered_c_callback("ITrafficInfo"), nullptr);
  EXPECT_EQ(PanelTable()->panel_get_registered_c_callback("itrafficinfo"), nullptr);
  EXPECT_EQ(PanelTable()->panel_get_registered_c_callback(""), nullptr);
  EXPECT_EQ(PanelTable()->panel_get_registered_c_callback(nullptr), nullptr);
}

// A service whose steps fail one at a time.
int g_fail_step = 0;
UINT32 FSAPI Ids(TRAFFIC_INFO*, FLOAT64 range, UINT32* ids, UINT32 count) {
  if (g_fail_step == 1 || range != 1.0 || count != 1) return 0;
  ids[0] = 7;
  return 1;
}
SINT32 FSAPI Property(TRAFFIC_INFO*, const char* name) {
  return g_fail_step == 2 || std::strcmp(name, "ATC ID") != 0 ? -1 : 3;
}
BOOL32 FSAPI Text(TRAFFIC_INFO*, UINT32 object, SINT32 property, char* text, UINT32 capacity) {
  std::memset(text, 'X', capacity);  // writes the whole buffer, terminated or not
  if (g_fail_step == 3 || object != 7 || property != 3) return 0;
  return 1;
}
const TRAFFIC_INFO_FUNCTIONS kFunctions = {nullptr, nullptr, nullptr, Ids, Property, Text};
TRAFFIC_INFO g_service = {&kFunctions};
TRAFFIC_INFO g_no_functions = {nullptr};
TRAFFIC_INFO* g_answer = nullptr;
PVOID FSAPI Lookup(const char* name) {
  return std::strcmp(name, TRAFFIC_INFO_SERVICE_NAME) == 0 ? g_answer : nullptr;
}

TEST_F(TrafficService, EveryFailingStepGivesTheEmptyText) {
  PANELS panels{};
  EXPECT_STREQ(AtcIdentification(nullptr), "");
  EXPECT_STREQ(AtcIdentification(&panels), "");  // no lookup in the table
  panels.panel_get_registered_c_callback = Lookup;
  g_answer = nullptr;
  EXPECT_STREQ(AtcIdentification(&panels), "");  // no such service
  g_answer = &g_no_functions;
  EXPECT_STREQ(AtcIdentification(&panels), "");
  g_answer = &g_service;
  for (int step = 1; step <= 3; ++step) {
    g_fail_step = step;
    EXPECT_STREQ(AtcIdentification(&panels), "") << step;
  }
  g_fail_step = 0;
  EXPECT_EQ(std::string(AtcIdentification(&panels)), std::string(259, 'X'));
}

}  // namespace
}  // namespace host

// The menu table (import 0x01) is reached only through the navigator's adapter, and only through
// the entries the simulator filled: a missing table or entry is skipped, not called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

namespace {

std::vector<std::string> g_calls;

BOOL32 FSAPI Add(UINT32 parent, UINT32 id, const char* caption) {
  g_calls.push_back("add " + std::to_string(parent) + " " + std::to_string(id) + " " + caption);
  return 1;
}
BOOL32 FSAPI Remove(UINT32 id) {
  g_calls.push_back("remove " + std::to_string(id));
  return 1;
}
BOOL32 FSAPI Register(UINT32 kind, MENU_CALLBACK, PVOID, UINT32 flags) {
  g_calls.push_back("register " + std::to_string(kind) + " " + std::to_string(flags));
  return 1;
}

class HostMenuAdapter : public testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override { SetSimulatorTables(nullptr, nullptr); }
};

TEST_F(HostMenuAdapter, NoTableAnswersZeroAndCallsNothing) {
  SetSimulatorTables(nullptr, nullptr);
  EXPECT_EQ(MenuAddItem(0, kMenuTop, "RI Dodu"), 0);
  EXPECT_EQ(MenuRemoveItem(kMenuTop), 0);
  EXPECT_EQ(MenuRegisterCallback(MenuCommand, nullptr), 0);
  EXPECT_EQ(MenuUnregisterCallback(MenuCommand, nullptr), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(HostMenuAdapter, OnlyTheFilledEntriesAreCalled) {
  // Add, remove and register filled; unregister left empty by the simulator.
  HOST_MENU_TABLE table = {IMPORT_ID_HOST_MENU, 0, Add, Remove, Register, nullptr};
  SetSimulatorTables(nullptr, &table);
  EXPECT_EQ(MenuRegisterCallback(MenuCommand, nullptr), 1);
  EXPECT_EQ(MenuAddItem(0, 0xF000, "RI Dodu"), 1);
  EXPECT_EQ(MenuRemoveItem(0xF000), 1);
  EXPECT_EQ(MenuUnregisterCallback(MenuCommand, nullptr), 0);
  const std::vector<std::string> expected = {"register 8 2147811328", "add 0 61440 RI Dodu",
                                             "remove 61440"};
  EXPECT_EQ(g_calls, expected);
}

}  // namespace

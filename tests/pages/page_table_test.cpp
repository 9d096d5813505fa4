// The table the pages hand the runtime: both windows' groups in outer-knob order, each group in
// the window of its type, and every hook set (the runtime calls them without looking).
#include <gtest/gtest.h>

#include "core/page_contract.h"

namespace {

TEST(PageTable, EveryGroupInItsWindowAndOrderAndEveryHookSet) {
  const PageTable& t = NavigatorPages();
  const int32_t left[kGroupsPerWindow] = {kLeftMod, kLeftFpl, kLeftNav,      kLeftCal,
                                          kLeftSet, kLeftOth, kLeftDirectTo, kLeftMsg};
  const int32_t right[kGroupsPerWindow] = {kRightAct, kRightDt,  kRightNav, kRightApt,
                                           kRightVor, kRightNdb, kRightInt, kRightSup};
  for (int i = 0; i < kGroupsPerWindow; ++i) {
    ASSERT_NE(t.left[i], nullptr) << i;
    ASSERT_NE(t.right[i], nullptr) << i;
    EXPECT_EQ(t.left[i]->type, left[i]) << i;
    EXPECT_EQ(t.right[i]->type, right[i]) << i;
    EXPECT_NE(t.left[i]->handler, nullptr) << i;
    EXPECT_NE(t.right[i]->handler, nullptr) << i;
  }
  EXPECT_TRUE(t.show_warm_up && t.show_self_test && t.self_test && t.database_update &&
              t.power_on && t.combined_layout && t.split_layout && t.runway_diagram_shown &&
              t.set_clears_status_centre && t.plan_replaced);
}

}  // namespace

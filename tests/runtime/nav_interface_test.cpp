// The interface object: defaults, reading and writing slots, and the power rule built on it.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/nav_interface.h"
#include "runtime/sim_tables.h"

namespace {

class NavInterfaceTest : public ::testing::Test {
 protected:
  // The interface is published with both simulator tables null, and each test starts from a
  // freshly created object.
  void SetUp() override {
    SetSimulatorTables(nullptr, nullptr);
    PublishInterface();
    ASSERT_NE(Interface(), nullptr);
  }
  void TearDown() override { WithdrawInterface(); }
};

// out has 8 bytes, room for a float slot. Out-of-range indices such as 8 and 0xFFFFFFFF answer 0,
// as do the invalid slots. Slots 4, 6 and 7 answer 1 and read 0.
TEST_F(NavInterfaceTest, DefaultsAfterCreation) {
  NavInterface* obj = Interface();
  unsigned char out[8];
  EXPECT_EQ(obj->get(8, out), 0);
  EXPECT_EQ(obj->get(0xFFFFFFFFu, out), 0);
  for (unsigned i : {0u, 1u, 2u, 3u, 5u}) EXPECT_EQ(obj->get(i, out), 0) << i;
  for (unsigned i : {4u, 6u, 7u}) {
    int32_t v = -1;
    EXPECT_EQ(obj->get(i, &v), 1) << i;
    EXPECT_EQ(v, 0) << i;
  }
}

// set refuses every index except 6 and 7, and a refused write leaves slot 4 at 0. Writing slot 6
// while its flag is clear stores the value, but get still answers 0.
TEST_F(NavInterfaceTest, OnlyPowerSlotsAreWritable) {
  NavInterface* obj = Interface();
  int32_t one = 1;
  for (unsigned i : {0u, 4u, 5u, 8u, 100u}) EXPECT_EQ(obj->set(i, &one), 0) << i;
  int32_t v = -1;
  EXPECT_EQ(obj->get(4, &v), 1);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(obj->set(7, &one), 1);
  EXPECT_EQ(obj->get(7, &v), 1);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(obj->slots[7].valid, 1);
  // The valid flag is left as it is, even when it was clear.
  obj->slots[6].valid = 0;
  EXPECT_EQ(obj->set(6, &one), 1);
  EXPECT_EQ(obj->slots[6].valid, 0);
  EXPECT_EQ(obj->get(6, &v), 0);
}

TEST_F(NavInterfaceTest, FloatSlotsCopyEightBytes) {
  NavInterface* obj = Interface();
  obj->slots[kNavDistance].valid = 1;
  obj->slots[kNavDistance].value.number = 12.75;
  double d = 0;
  EXPECT_EQ(obj->get(kNavDistance, &d), 1);
  EXPECT_DOUBLE_EQ(d, 12.75);
}

// Power is available when external power is 0 or available is exactly 1. So (1,0) is off, and so
// is (5,2), because 2 does not count as available.
TEST_F(NavInterfaceTest, PowerRule) {
  NavInterface* obj = Interface();
  struct Case {
    int32_t external, available;
    bool powered;
  };
  const Case cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, true}, {5, 2, false}};
  for (const Case& c : cases) {
    obj->set(6, &c.external);
    obj->set(7, &c.available);
    EXPECT_EQ(PowerAvailable(), c.powered) << c.external << "/" << c.available;
  }
}

// No interface is published here, since the fixture's TearDown withdraws it, so PowerAvailable
// falls back to true.
TEST(NavInterfaceAbsent, KnobDecidesAlone) {
  ASSERT_EQ(Interface(), nullptr);
  EXPECT_TRUE(PowerAvailable());
  WithdrawInterface();  // nothing to withdraw
}

}  // namespace

// The KeyEvent queue on its own: order, and a full queue that drops codes without overrunning.
#include <gtest/gtest.h>

#include "runtime/key_queue.h"

namespace {

class KeyQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateKeySemaphore());
    ASSERT_TRUE(CreateKeyQueueLock());
  }
  void TearDown() override {
    DeleteKeyQueueLock();
    CloseKeySemaphore();
  }
};

TEST_F(KeyQueueTest, OldestCodeFirst) {
  EXPECT_TRUE(AppendKeyEvent(32));
  EXPECT_TRUE(AppendKeyEvent(128));
  EXPECT_TRUE(AppendKeyEvent(0));
  int32_t code = -1;
  for (int32_t expect : {32, 128, 0}) {
    EXPECT_EQ(WaitKeyEvent(0), plat::WaitResult::Signalled);
    ASSERT_TRUE(TakeKeyEvent(&code));
    EXPECT_EQ(code, expect);
  }
  EXPECT_EQ(WaitKeyEvent(0), plat::WaitResult::TimedOut);
  EXPECT_FALSE(TakeKeyEvent(&code));
}

TEST_F(KeyQueueTest, FullQueueDropsTheCodeAndKeepsTheSemaphoreInStep) {
  for (int i = 0; i < kKeyQueueCapacity; ++i) ASSERT_TRUE(AppendKeyEvent(8)) << i;
  EXPECT_FALSE(AppendKeyEvent(16));
  EXPECT_FALSE(AppendKeyEvent(32));
  EXPECT_EQ(KeyQueueCount(), kKeyQueueCapacity);
  // Exactly one signal per queued code: the dropped codes released nothing.
  int32_t code;
  for (int i = 0; i < kKeyQueueCapacity; ++i) {
    ASSERT_EQ(WaitKeyEvent(0), plat::WaitResult::Signalled) << i;
    ASSERT_TRUE(TakeKeyEvent(&code));
    EXPECT_EQ(code, 8);
  }
  EXPECT_EQ(WaitKeyEvent(0), plat::WaitResult::TimedOut);
  // Room again after draining.
  EXPECT_TRUE(AppendKeyEvent(64));
  EXPECT_EQ(KeyQueueCount(), 1);
}

TEST(KeyQueueWithoutModule, AppendBeforeInitialisationIsRefused) {
  EXPECT_FALSE(AppendKeyEvent(8));
  int32_t code;
  EXPECT_FALSE(TakeKeyEvent(&code));
  EXPECT_EQ(WaitKeyEvent(0), plat::WaitResult::Failed);
}

}  // namespace

// A test fixture that lends this process's platform layer a virtual clock, as a simulator
// stand-in lends it to a module: threads started by the test are module threads and never sleep.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/virtual_clock.h"

class VirtualClockTest : public testing::Test {
 protected:
  // 14 March 2026, 23:59:58.000 local (a Saturday), 20:59:58 UTC.
  static constexpr plat::DateTime kLocalStart{2026, 3, 14, 6, 23, 59, 58, 0};
  static constexpr plat::DateTime kUtcStart{2026, 3, 14, 6, 20, 59, 58, 0};

  void SetUp() override {
    clock_ = plat::CreateVirtualClock(kLocalStart, kUtcStart);
    ASSERT_NE(clock_, nullptr);
    plat::AttachHost(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
  }
  void TearDown() override {
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
  }

  plat::VirtualClock* clock_ = nullptr;
};

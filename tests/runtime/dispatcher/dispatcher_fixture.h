// A fixture that puts small recording pages in place of the navigator's pages, runs the
// dispatcher on the test's own thread as the worker would, and lends it a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device_state.h"
#include "core/key_event.h"
#include "display/screen_buffer.h"
#include "pages/auxiliary/msg_page.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "runtime/control_capture.h"
#include "runtime/dup_chooser.h"
#include "runtime/message_list.h"
#include "runtime/page_arrangement.h"
#include "runtime/page_dispatcher.h"
#include "runtime/page_groups.h"
#include "runtime/runtime_reset.h"
#include "runtime/status_line.h"

namespace dispatcher_test {

// One recorded call: window 'L' or 'R', the page's group type, the code.
struct Call {
  char window;
  int32_t type;
  int code;
  bool operator==(const Call& o) const {
    return window == o.window && type == o.type && code == o.code;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
  return os << c.window << c.type << ":" << c.code;
}

struct TestPage {
  uint32_t mask = 0;
  int answer = 0;  // what the page answers to a control code
};

inline std::vector<Call> g_calls;
inline TestPage g_left_pages[kGroupsPerWindow];
inline TestPage g_right_pages[kGroupsPerWindow];

template <int I>
int LeftTestPage(int code) {
  g_calls.push_back({'L', g_left_groups[I].type, code});
  return code > 0 ? g_left_pages[I].answer : 0;
}

template <int I>
int RightTestPage(int code) {
  g_calls.push_back({'R', g_right_groups[I].type, code});
  return code > 0 ? g_right_pages[I].answer : 0;
}

template <int... I>
void InstallTestPages(std::integer_sequence<int, I...>) {
  ((g_left_groups[I].handler = LeftTestPage<I>, g_left_groups[I].mask = &g_left_pages[I].mask,
    g_left_pages[I] = TestPage{}),
   ...);
  ((g_right_groups[I].handler = RightTestPage<I>,
    g_right_groups[I].mask = &g_right_pages[I].mask, g_right_pages[I] = TestPage{}),
   ...);
}

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::DateTime start{2024, 3, 5, 2, 10, 0, 0, 0};
    clock_ = plat::CreateVirtualClock(start, start);
    ASSERT_NE(clock_, nullptr);
    plat::AttachHost(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
    Advance(1000);  // tick counts away from 0
    ResetRuntimeState();
    InstallTestPages(std::make_integer_sequence<int, kGroupsPerWindow>{});
    // The MSG page is the dispatcher's own: keep the real one.
    g_left_groups[LeftGroupIndex(kLeftMsg)].handler = MsgPageHandler;
    g_left_groups[LeftGroupIndex(kLeftMsg)].mask = &g_msg_page_mask;
    SetDeviceState(kDeviceOperating);
    Dispatch(kEventInitialise);
    g_calls.clear();
  }

  void TearDown() override {
    ResetDeviceStatus();
    ResetRuntimeState();
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
  }

  void Advance(uint64_t ms) { plat::AdvanceBy(clock_, ms); }

  TestPage& Left(int32_t type) { return g_left_pages[LeftGroupIndex(type)]; }
  TestPage& Right(int32_t type) { return g_right_pages[RightGroupIndex(type)]; }

  static std::string Row(int row) {
    ScreenBuffer b;
    CopyPublished(&b);
    std::string s;
    for (int c = 0; c < kScreenColumns; ++c) {
      s += static_cast<char>(b.cells[row * kScreenColumns + c].character);
    }
    return s;
  }
  static uint32_t Attr(int row, int col) {
    ScreenBuffer b;
    CopyPublished(&b);
    return b.cells[row * kScreenColumns + col].attributes;
  }

  plat::VirtualClock* clock_ = nullptr;
};

}  // namespace dispatcher_test

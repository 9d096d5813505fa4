// The page dispatcher's module-level state, shared by the dispatcher's files, and the queries of
// it (LeftGroupType, RightGroupType, SetNavPage and NavPageNumber are page services; PullScanState
// is declared in page_dispatcher.h). The arrangement and the dispatcher both read it here.
//
// Written on the worker thread only. Values marked "shared" are also read by the simulator's
// thread (renderer, PULL SCAN icon) without a lock: each is one word, stored and loaded whole.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/page_services.h"

struct DispatcherState {
  std::atomic<int32_t> left_index{2};     // shared: index into g_left_groups (NAV)
  std::atomic<int32_t> right_index{3};    // shared: index into g_right_groups (APT)
  std::atomic<int32_t> left_nav_page{2};  // shared: NAV page number 1-5 of the left window
  std::atomic<int32_t> right_nav_page{2}; // shared: NAV page number 1-5 of the right window
  std::atomic<int32_t> pull_scan{0};      // shared: PULL SCAN state, 0 or 1
  std::atomic<int32_t> combined_map{0};   // shared: both windows on NAV 5
  std::atomic<int32_t> combined_nav1{0};  // shared: both windows on NAV 1
  int32_t type_before_msg = 0;            // left group type to return to when MSG closes
};

DispatcherState& Dispatcher();

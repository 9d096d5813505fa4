// The real pages driven through the dispatcher on the test's thread, with a virtual clock and
// the worker's step aircraft set by the test.
#pragma once

#include <cstring>
#include <string>

#include "core/aircraft_snapshot.h"
#include "guidance/guidance_fixture.h"
#include "guidance/scan_list.h"
#include "pages/nav/mod_pages.h"
#include "pages/nav/nav_pages.h"
#include "pages/plans/fpl_pages.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "runtime/event_loop.h"
#include "runtime/step_aircraft.h"
#include "runtime/page_dispatcher.h"
#include "runtime/page_groups.h"
#include "runtime/status_line.h"

namespace guidance_test {

inline std::string LeftRow(int row) {
  char text[32];
  ReadText(row, 0, 10, text);
  return text;
}
inline std::string RightRow(int row) {
  char text[32];
  ReadText(row, 12, 22, text);
  return text;
}
// The right window's label (row 6, columns 18-22) and the mode line's temporary text.
inline std::string Label() {
  char text[8];
  ReadText(6, 18, 22, text);
  return text;
}
inline std::string StatusText() {
  char text[16];
  ReadText(6, 6, 16, text);
  return text;
}
// Expected rows are written with '@' for the degree sign.
inline std::string Deg(std::string s) {
  for (char& c : s)
    if (c == '@') c = static_cast<char>(kCharDegree);
  return s;
}

class PageTest : public GuidanceTest {
 protected:
  void SetUp() override {
    plat::DateTime start{2024, 3, 5, 2, 10, 0, 0, 0};
    clock_ = plat::CreateVirtualClock(start, start);
    plat::AttachHost(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
    plat::AdvanceBy(clock_, 1000);
    GuidanceTest::SetUp();
    LoadPoints({{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}, {"CCC", 55.5, 38.5}, {"XXX", 54.0, 36.0}});
    ResetPageGroups();
    ResetScanList();
    if (PullScanState()) Dispatch(kKeyPullScan);
    StatusLine(kStatusReset, nullptr);
    Dispatch(kEventInitialise);
    // The pages' power-on reset, as the event loop sends it.
    for (const PageGroup* g : {&kModPageGroup, &kNavLeftPageGroup, &kFplPageGroup})
      g->handler(kEventInitialise);
    Fly(55.0, 37.5, 90);
  }
  void TearDown() override {
    GuidanceTest::TearDown();
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
  }
  // The worker's step aircraft, and one guidance step with it.
  void Fly(double lat, double lon, double track) {
    AircraftSnapshot s{};
    s.latitude_raw = lat / kSimLatToDeg;
    s.longitude_raw = lon / kSimLonToDeg;
    double v = 250 * kFtPerSecPerKnot;
    s.velocity_north = v * std::cos(track * kPi / 180);
    s.velocity_east = v * std::sin(track * kPi / 180);
    s.heading_true = s.heading_mag = track;
    PublishAircraftSnapshot(s);
    TakeStepAircraft();
    Step(FixOf(StepAircraft()));
    RefreshScanList();
  }
  plat::VirtualClock* clock_ = nullptr;
};

}  // namespace guidance_test

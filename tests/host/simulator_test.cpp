// The simulator stand-in driven in-process with the fixture modules: elements painted at the
// installed size, routing into the module's worker on virtual time, repeatable runs, and
// pictures written as PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "gauge_picture.h"
#include "mouse_routing.h"
#include "script.h"
#include "simulator.h"
#include "platform/platform.h"
#include "variables.h"

namespace host {
namespace {

const std::string kDir = HOST_TEST_DIR;

uint32_t Pixel(const std::vector<uint32_t>& px, int width, int x, int y) {
  return px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

double Named(const char* name) { return GetNamedVariable(CheckNamedVariable(name)); }

class SimulatorTest : public testing::Test {
 protected:
  void SetUp() override { StartSimulator(); }
  void TearDown() override { StopSimulator(); }
};

TEST_F(SimulatorTest, ScaledGaugeShowsItsSurfaceIconAndFace) {
  std::string error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_B.gau", &error), nullptr) << error;
  InstalledGauge* g = InstallGauge("FixtureB", 80, 40, &error);  // twice its 40 x 20
  ASSERT_NE(g, nullptr) << error;
  EXPECT_EQ(g->natural_width, 40);
  EXPECT_EQ(g->natural_height, 20);
  PassTime(100, false);
  int w = 0, h = 0;
  std::vector<uint32_t> px = PaintGauge(g, &w, &h);
  ASSERT_EQ(w, 80);
  ASSERT_EQ(h, 40);
  EXPECT_EQ(Pixel(px, w, 0, 0), 0xC8C8C8u);    // face border
  EXPECT_EQ(Pixel(px, w, 6, 6), 0u);           // the face's black hole is transparent
  EXPECT_EQ(Pixel(px, w, 20, 10), 0xC00000u);  // the module's surface: red, no code yet
  EXPECT_EQ(Pixel(px, w, 59, 23), 0xC00000u);  // ... 40 pixels wide, scaled like the gauge
  EXPECT_EQ(Pixel(px, w, 60, 23), 0x3C3C5Au);  // face again
  EXPECT_EQ(Pixel(px, w, 1, 39), 0x202020u);   // the string element's background
  EXPECT_EQ(Pixel(px, w, 60, 0), 0x2828C8u);   // icon picture 0

  // A left click on area 1: the worker takes code 11, the next frames show it.
  EXPECT_EQ(RouteClick(g->header->mouse_rect, 5, 5, MOUSE_LEFTSINGLE), ClickResult::Handled);
  SettleModules();
  PassTime(50, false);
  px = PaintGauge(g, &w, &h);
  EXPECT_EQ(Pixel(px, w, 20, 10), 0x00C000u);  // one code: green
  EXPECT_EQ(Pixel(px, w, 60, 0), 0xDC2828u);   // icon picture 1: the last click was a left one
  ASSERT_EQ(Sim().events.size(), 1u);
  EXPECT_EQ(Sim().events[0].event, 1011u);
  EXPECT_EQ(Sim().events[0].value, 100u);  // taken by the worker at 100 ms
}

TEST_F(SimulatorTest, WorkerTicksFollowVirtualTimeExactly) {
  std::string error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_A.gau", &error), nullptr) << error;
  ASSERT_NE(InstallGauge("FixtureA", 0, 0, &error), nullptr) << error;
  PassTime(499, false);
  EXPECT_EQ(Named("FIX_A_TICKS"), 0);
  PassTime(51, false);  // 550: the 500 ms time-out has run, the 550 frame published it
  EXPECT_EQ(Named("FIX_A_TICKS"), 1);
  PassTime(10000, false);
  EXPECT_EQ(Named("FIX_A_TICKS"), 21);
  EXPECT_EQ(Sim().now_ms, 10550u);
}

TEST_F(SimulatorTest, ModulesSeeEachOthersRegisteredVariables) {
  std::string error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_A.gau", &error), nullptr) << error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_B.gau", &error), nullptr) << error;
  EXPECT_EQ(LoadGaugeModule(kDir + "/fixture_gauge_B.gau", &error), nullptr);
  EXPECT_NE(error.find("already loaded"), std::string::npos);
  InstalledGauge* a = InstallGauge("FixtureA", 0, 0, &error);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(InstallGauge("FixtureB", 0, 0, &error), nullptr);
  EXPECT_EQ(InstallGauge("FixtureB", 0, 0, &error), nullptr);
  for (int i = 0; i < 3; ++i) RouteClick(a->header->mouse_rect, 25, 5, MOUSE_WHEEL_UP);
  SettleModules();
  PassTime(100, false);
  EXPECT_EQ(Named("FIX_B_SEES_A"), 3);
  EXPECT_EQ(Named("FIX_A_SEES_B"), 0);
}

// The panel shows a device-context element as the module last asked for it (bit 31 cleared),
// as the simulator does: a module that stops clearing the bit shows a stale picture.
TEST_F(SimulatorTest, ASurfaceIsShownOnlyWhenTheModuleAsksForARepaint) {
  std::string error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_B.gau", &error), nullptr) << error;
  InstalledGauge* g = InstallGauge("FixtureB", 0, 0, &error);
  ASSERT_NE(g, nullptr) << error;
  int w = 0, h = 0;
  EXPECT_NE(Pixel(PaintGauge(g, &w, &h), w, 10, 5), 0xC00000u);  // nothing asked for yet
  PassTime(50, false);
  EXPECT_EQ(Pixel(PaintGauge(g, &w, &h), w, 10, 5), 0xC00000u);
  SetNamedVariable(RegisterNamedVariable("FIX_KEEP_BIT"), 1);
  RouteClick(g->header->mouse_rect, 5, 5, MOUSE_LEFTSINGLE);
  SettleModules();
  PassTime(100, false);
  // Drawn green on the surface, but no repaint asked for: the panel still shows red.
  EXPECT_EQ(Pixel(PaintGauge(g, &w, &h), w, 10, 5), 0xC00000u);
  SetNamedVariable(CheckNamedVariable("FIX_KEEP_BIT"), 0);
  PassTime(50, false);
  EXPECT_EQ(Pixel(PaintGauge(g, &w, &h), w, 10, 5), 0x00C000u);
}

// Services in the simulator's order with its extra data: the resource module at pre-install,
// the panel window at connect-to-window, 0 otherwise.
TEST_F(SimulatorTest, ServicesComeInTheSimulatorsOrderWithTheirExtraData) {
  std::string error;
  LoadedModule* m = LoadGaugeModule(kDir + "/fixture_gauge_A.gau", &error);
  ASSERT_NE(m, nullptr) << error;
  ASSERT_NE(InstallGauge("FixtureA", 0, 0, &error), nullptr) << error;
  PassTime(kFrameMs, false);
  auto services = reinterpret_cast<int (*)(char*, int)>(plat::ModuleSymbol(m->handle, "FixtureServices"));
  ASSERT_NE(services, nullptr);
  char log[512];
  services(log, sizeof log);
  EXPECT_STREQ(log, "0:0 1:0 2:x 3:0 4:0 5:0 14:x 6:0 7:0 8:0 9:0 10:0 11:0");
}

// A gauge in a hidden panel window is updated but not drawn.
TEST_F(SimulatorTest, AGaugeInAHiddenWindowIsNotDrawn) {
  std::string error;
  LoadedModule* m = LoadGaugeModule(kDir + "/fixture_gauge_A.gau", &error);
  ASSERT_NE(m, nullptr) << error;
  ASSERT_NE(InstallGauge("fixture_gauge_A!FixtureA", 0, 0, &error, 7), nullptr) << error;
  auto services = reinterpret_cast<int (*)(char*, int)>(plat::ModuleSymbol(m->handle, "FixtureServices"));
  ASSERT_NE(services, nullptr);
  char log[2048];
  const std::string installed(log, static_cast<size_t>(services(log, sizeof log)));
  EXPECT_EQ(installed.substr(installed.size() - 4), "14:x");  // the window's number
  Sim().hidden_windows.push_back(7);
  PassTime(kFrameMs, false);
  EXPECT_EQ(std::string(log, static_cast<size_t>(services(log, sizeof log))), installed + " 6:0 7:0");
  Sim().hidden_windows.clear();
  PassTime(kFrameMs, false);
  EXPECT_EQ(std::string(log, static_cast<size_t>(services(log, sizeof log))),
            installed + " 6:0 7:0 6:0 7:0 8:0 9:0 10:0 11:0");
}

// A gauge is found as panel.cfg names it: "file!name" in that module; a bare name that two
// modules export is refused rather than taken from the first.
TEST_F(SimulatorTest, GaugesAreResolvedByFileAndName) {
  TempFolder copy("host_copy_");
  const std::string other = copy.str() + "/other_b.gau";
  std::filesystem::copy_file(kDir + "/fixture_gauge_B.gau", other);
  std::string error;
  ASSERT_NE(LoadGaugeModule(kDir + "/fixture_gauge_B.gau", &error), nullptr) << error;
  LoadedModule* second = LoadGaugeModule(other, &error);
  ASSERT_NE(second, nullptr) << error;
  EXPECT_EQ(InstallGauge("FixtureB", 0, 0, &error), nullptr);
  EXPECT_NE(error.find("file!name"), std::string::npos) << error;
  EXPECT_EQ(InstallGauge("nothere!FixtureB", 0, 0, &error), nullptr);
  InstalledGauge* g = InstallGauge("OTHER_B!FixtureB", 0, 0, &error);
  ASSERT_NE(g, nullptr) << error;
  EXPECT_EQ(g->module, second);
  EXPECT_EQ(FindGauge("FixtureB"), g);
}

TEST(ScriptRuns, RepeatInTheSameProcessGiveTheSameBytes) {
  std::string script = "load " + kDir + "/fixture_gauge_A.gau\nload " + kDir +
                       "/fixture_gauge_B.gau\ngauge FixtureA\ngauge FixtureB\n";
  for (int i = 0; i < 60; ++i) {
    script += i % 3 ? "click FixtureA 5 3 left\n" : "click FixtureA 25 3 wheeldown\n";
    script += "wait " + std::to_string(37 * i % 700) + "\n";
  }
  script += "events\nstate\nvar FIX_B_SEES_A\nvar FIX_A_TICKS\n";
  ScriptOutput first, second;
  ASSERT_EQ(RunScript(script, &first), kScriptOk) << first.err;
  ASSERT_EQ(RunScript(script, &second), kScriptOk) << second.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("codes 60"), std::string::npos) << first.out;
}

TEST(ScriptRuns, PngHasTheInstalledSize) {
  std::string file = testing::TempDir() + "fixture_b.png";
  std::remove(file.c_str());
  ScriptOutput out;
  std::string script = "load " + kDir + "/fixture_gauge_B.gau\ngauge FixtureB 120 60\nwait 50\npng " +
                       file + "\n";
  ASSERT_EQ(RunScript(script, &out), kScriptOk) << out.err;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[24] = {};
  ASSERT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
  std::fclose(f);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
  EXPECT_EQ(head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19], 120);  // IHDR width
  EXPECT_EQ(head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23], 60);   // IHDR height
  ScriptOutput bad;
  EXPECT_EQ(RunScript("load " + kDir + "/fixture_gauge_B.gau\ngauge FixtureB\npng /no/such/dir/x.png\n", &bad),
            kScriptError);
  EXPECT_EQ(bad.err, "line 3: cannot write /no/such/dir/x.png\n");
}

}  // namespace
}  // namespace host

// The build against real third-party files: stock scenery library lists and scenery files
// compiled by a simulator's own compiler (read from ../shared/realdata; skipped when absent).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "builder/scenery_cfg.h"
#include "common/build_folder.h"
#include "display/screen_buffer.h"

namespace {

const std::filesystem::path kRealData = ORV_REALDATA_DIR;

std::string ReadHostFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RealLibraryList, EveryAreaOfAStockListIsListed) {
  if (!std::filesystem::exists(kRealData / "scenery_cfg")) GTEST_SKIP() << "no " << kRealData;
  struct Case {
    const char* file;
    int areas;
  } cases[] = {{"scenery_lf.cfg", 120}, {"scenery_crlf.cfg", 124}};
  for (const Case& c : cases) {
    std::string path = (kRealData / "scenery_cfg" / c.file).string();
    EXPECT_EQ(CountListedAreas(path.c_str()), c.areas) << c.file;
  }
}

TEST(RealSceneryFiles, WaypointFilesOfAnAreaAllReachTheIntersectionFile) {
  std::filesystem::path src = kRealData / "bgl" / "waypoints";
  if (!std::filesystem::exists(src)) GTEST_SKIP() << "no " << src;
  CreateScreenLock();
  BuildFolder sim;
  for (const auto& e : std::filesystem::directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    // The listing takes "*.BGL" without regard to letter case, as Windows does.
    sim.Write("Real/Scenery/" + e.path().filename().string(), ReadHostFile(e.path()));
  }
  sim.Write("scenery.cfg", "[Area.001]\nLocal=Real\n");
  ASSERT_TRUE(sim.Build());
  std::string wpt = sim.Database("QXD_WPT.DAT");
  EXPECT_EQ(wpt.substr(wpt.size() - 10), "00000040\r\n");  // 64 waypoints
  EXPECT_NE(wpt.find("ICAO_ID=[VCVA]"), std::string::npos);
  EXPECT_NE(wpt.find("ICAO_ID=[SUKAV]"), std::string::npos);
}

}  // namespace

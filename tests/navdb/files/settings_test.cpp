#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "navdb/database_files.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "platform/virtual_clock.h"
#include "../../common/sim_folder.h"

namespace {

TEST(Settings, ModulePathIsTheSimulatorFolder) {
  SimFolder sim;
  char root[plat::kMaxPath];
  EXPECT_EQ(ModulePath(root, sizeof root), sim.root().size());
  EXPECT_EQ(std::string(root), sim.root());
  char tiny[4];
  EXPECT_EQ(ModulePath(tiny, sizeof tiny), 0u);  // does not fit: no folder rather than a cut one
  EXPECT_STREQ(tiny, "");
}

// A simulator folder whose program path is too long for the path buffer: the path would be cut
// and its folder part would be a parent of the simulator's folder. Nothing is then written
// there (nor in the current folder), and the database check fails plainly.
TEST(Settings, AProgramPathTooLongForTheBufferGivesNoFolder) {
  SimFolder sim;
  const std::string parent(150, 'a');  // exists: where a cut path would put the files
  sim.Write(parent + "/keep", "");
  struct Case {
    size_t length;  // of the whole program path
    bool folder;    // ModulePath gives its folder
  } cases[] = {{plat::kMaxPath - 1, true}, {plat::kMaxPath, false}, {plat::kMaxPath + 40, false}};
  for (const Case& c : cases) {
    std::string program = sim.root() + parent + "\\";
    const std::string exe = "\\FS9.EXE";
    ASSERT_LT(program.size() + exe.size(), c.length);
    program += std::string(c.length - program.size() - exe.size(), 'b') + exe;
    ASSERT_EQ(program.size(), c.length);
    plat::DateTime now = SimFolder::DefaultNow();
    plat::VirtualClock* clock = plat::CreateVirtualClock(now, now);
    plat::AttachHost(plat::VirtualClockHooks(clock, program.c_str()));

    char root[plat::kMaxPath] = "junk";
    const size_t n = ModulePath(root, sizeof root);
    if (c.folder) {
      EXPECT_EQ(std::string(root), program.substr(0, program.size() - 7)) << c.length;
      EXPECT_EQ(n, program.size() - 7);
    } else {
      EXPECT_EQ(n, 0u) << c.length;
      EXPECT_STREQ(root, "") << c.length;
      WriteSetting("ORVANT", "TC", 100865);
      int32_t value = 7;
      EXPECT_EQ(ReadSetting("ORVANT", "TC", &value), 0);
      EXPECT_EQ(CheckDatabaseFiles(root), kDatabaseCriticalError);
      EXPECT_FALSE(SetDatabasePaths(root));
      char file[plat::kMaxPath];
      EXPECT_FALSE(DataFilePath("users.dat", file, sizeof file));
      EXPECT_FALSE(sim.Exists(parent + "/qx_orlex.cnf")) << c.length;
      EXPECT_FALSE(sim.Exists(parent + "/QXD_ORVANT")) << c.length;
      EXPECT_FALSE(std::filesystem::exists("qx_orlex.cnf")) << c.length;  // the current folder
      EXPECT_FALSE(std::filesystem::exists("QXD_ORVANT")) << c.length;
    }
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock);
  }
}

TEST(Settings, AbsentUntilWrittenAndZeroIsAValue) {
  SimFolder sim;
  int32_t value = 77;
  EXPECT_EQ(ReadSetting("ORVANT", "TC", &value), 0);
  EXPECT_EQ(value, 77);
  EXPECT_FALSE(sim.Exists("qx_orlex.cnf"));

  WriteSetting("ORVANT", "TC", 100865);
  WriteSetting("ORVANT", "TB", 855309);
  EXPECT_TRUE(sim.Exists("qx_orlex.cnf"));
  EXPECT_EQ(ReadSetting("ORVANT", "TC", &value), 1);
  EXPECT_EQ(value, 100865);
  EXPECT_EQ(ReadSetting("ORVANT", "TB", nullptr), 1);

  WriteSetting("ORVANT", "TC", 0);
  EXPECT_EQ(ReadSetting("ORVANT", "TC", &value), 1);
  EXPECT_EQ(value, 0);
  WriteSetting("ORVANT", "BIG", 0xFFFFFFFFu);
  EXPECT_EQ(ReadSetting("ORVANT", "BIG", &value), 1);
  EXPECT_EQ(value, INT32_MAX);  // clamped like the platform's decimal-to-long conversion
}

// The two colours are one pair: a brightness step cut before any disc operation leaves both old
// or both new; a read-only settings file is left as it is, with its mode.
TEST(Settings, TheColourPairIsWrittenWholeAndAReadOnlyFileStays) {
  SimFolder sim;
  const SettingValue before[] = {{"TC", 32768}, {"TB", 723723}};
  const SettingValue after[] = {{"TC", 100865}, {"TB", 855309}};
  WriteSettings("ORVANT", before, 2);
  const std::string old_file = sim.Read("qx_orlex.cnf");
  bool finished = false;
  for (int cut = 1; cut < 20 && !finished; ++cut) {
    sim.Write("qx_orlex.cnf", old_file);
    plat::CutSavesAfter(cut);
    WriteSettings("ORVANT", after, 2);
    plat::CutSavesAfter(0);
    int32_t tc = 0, tb = 0;
    ASSERT_EQ(ReadSetting("ORVANT", "TC", &tc), 1);
    ASSERT_EQ(ReadSetting("ORVANT", "TB", &tb), 1);
    finished = tc == 100865;
    EXPECT_EQ(tb, finished ? 855309 : 723723) << "cut " << cut;
  }
  EXPECT_TRUE(finished);

  namespace fs = std::filesystem;
  const fs::path file = sim.host() + "/qx_orlex.cnf";
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string kept = sim.Read("qx_orlex.cnf");
  WriteSetting("ORVANT", "TC", 1);
  EXPECT_EQ(sim.Read("qx_orlex.cnf"), kept);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST(Settings, HandWrittenFile) {
  SimFolder sim;
  sim.Write("qx_orlex.cnf",
            "[ORLEX]\r\nCDPATH=D:\\DISCS\\\r\n[ORVANT]\r\nEXTINTDB=NULL\r\nTC= -5x\r\n");
  int32_t value = 9;
  EXPECT_EQ(ReadSetting("ORVANT", "EXTINTDB", &value), 0);  // "NULL" reads as absent
  EXPECT_EQ(value, 9);
  EXPECT_EQ(ReadSetting("ORVANT", "TC", &value), 1);
  EXPECT_EQ(value, -5);
  char text[260] = "unchanged";
  EXPECT_EQ(ReadSettingText("ORLEX", "CDPATH", text, sizeof text), 1);
  EXPECT_STREQ(text, "D:\\DISCS\\");
  EXPECT_EQ(ReadSettingText("ORLEX", "NOPE", text, sizeof text), 0);
  EXPECT_STREQ(text, "D:\\DISCS\\");
}

}  // namespace

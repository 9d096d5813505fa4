#include "core/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "sim_folder.h"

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

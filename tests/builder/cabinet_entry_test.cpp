// Where a cabinet's stored file names may be extracted: into the simulator's folder under the
// last component of the name in lower case, only for scenery files, never anywhere else.
#include <gtest/gtest.h>

#include <string>

#include "builder/cabinet_walk.h"

namespace {

struct EntryCase {
  const char* stored;
  const char* target;  // nullptr: skipped
};

TEST(CabinetEntryTarget, NamesTable) {
  const char* root = "C:\\FS9\\";
  const EntryCase cases[] = {
      {"Scenery\\APX12345.BGL", "C:\\FS9\\apx12345.bgl"},
      {"APX12345.BGL", "C:\\FS9\\apx12345.bgl"},
      {"a/b\\Deep/NVX.Bgl", "C:\\FS9\\nvx.bgl"},
      {"x.bgl.old", "C:\\FS9\\x.bgl.old"},         // holds ".bgl"
      {"readme.txt", nullptr},
      {"Scenery\\", nullptr},                     // no name at all
      {"..\\..\\Windows\\evil.bgl", "C:\\FS9\\evil.bgl"},  // folder parts are dropped
      {"..", nullptr},
      {"Scenery\\x.bgl.", nullptr},               // Windows would drop the dot
      {"x.bgl ", nullptr},
      {"C:evil.bgl", nullptr},                    // a drive-relative name
      {"a.bgl:stream", nullptr},                  // an alternate stream
      {"a\x01.bgl", nullptr},
      {"a?.bgl", nullptr},
      {"", nullptr},
  };
  for (const EntryCase& c : cases) {
    char target[plat::kMaxPath] = "junk";
    plat::CabAction a = CabinetEntryTarget(root, c.stored, target, sizeof target);
    if (c.target == nullptr) {
      EXPECT_EQ(a, plat::kCabSkip) << c.stored;
      EXPECT_STREQ(target, "") << c.stored;
    } else {
      EXPECT_EQ(a, plat::kCabExtract) << c.stored;
      EXPECT_STREQ(target, c.target) << c.stored;
    }
  }
}

TEST(CabinetEntryTarget, TooLongForAPathOrNoRoot) {
  char target[plat::kMaxPath];
  std::string name(plat::kMaxPath, 'a');
  name += ".bgl";
  EXPECT_EQ(CabinetEntryTarget("C:\\FS9\\", name.c_str(), target, sizeof target), plat::kCabSkip);
  std::string fits(plat::kMaxPath - 8 - 1 - 4, 'a');
  fits += ".bgl";
  EXPECT_EQ(CabinetEntryTarget("C:\\FS9\\", fits.c_str(), target, sizeof target),
            plat::kCabExtract);
  EXPECT_EQ(CabinetEntryTarget("", "x.bgl", target, sizeof target), plat::kCabSkip);
  EXPECT_EQ(CabinetEntryTarget("C:\\", "x.bgl", target, 5), plat::kCabSkip);
}

}  // namespace

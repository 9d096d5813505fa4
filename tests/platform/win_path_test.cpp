// Windows paths on a Linux file system: letter case, separators, drive prefixes, wildcards.
#if !defined(_WIN32)
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "posix/win_path.h"
#include "../common/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class WinPathTest : public testing::Test {
 protected:
  void SetUp() override {
    // Entries are made in mixed letter case so that the path functions must match components
    // without regard to case.
    fs::create_directories(root_.path() / "FS9" / "Scenery" / "World" / "scenery");
    fs::create_directories(root_.path() / "FS9" / "Addon Scenery");
    for (const char* f : {"FS9/Scenery/World/scenery/apx12345.bgl", "FS9/Scenery/World/scenery/APX22222.BGL",
                          "FS9/Scenery/World/scenery/readme", "FS9/Scenery/World/scenery/a.b.c",
                          "FS9/scenery.cfg"})
      std::ofstream(root_.path() / f) << "x";
  }
  // The temporary root as a Windows path on drive C.
  std::string Win(const std::string& rest) const {
    // root_.str() is an absolute posix path beginning with '/', so "C:" plus it, with every '/'
    // turned into '\', reads as a Windows path. The cases below expect drive C to resolve to the
    // host's root.
    std::string p = "C:" + root_.str() + rest;
    for (char& ch : p)
      if (ch == '/') ch = '\\';
    return p;
  }
  TempFolder root_;
};

TEST_F(WinPathTest, ComponentsMatchWithoutRegardToCase) {
  struct Case {
    const char* given;     // after the root, Windows form
    const char* resolved;  // after the root, host form
  } cases[] = {
      {"\\fs9\\SCENERY.CFG", "/FS9/scenery.cfg"},
      {"\\FS9\\scenery\\world\\SCENERY\\APX12345.bgl", "/FS9/Scenery/World/scenery/apx12345.bgl"},
      {"/fs9/scenery/WORLD/scenery/apx22222.bgl", "/FS9/Scenery/World/scenery/APX22222.BGL"},
      {"\\fs9\\ADDON SCENERY\\", "/FS9/Addon Scenery"},
      {"\\fs9\\.\\scenery\\..\\Scenery.Cfg", "/FS9/Scenery/../scenery.cfg"},
      {"\\FS9\\New Folder\\Qx_Orlex.cnf", "/FS9/New Folder/Qx_Orlex.cnf"},  // missing: case kept
      {"\\fs9\\\\scenery.cfg", "/FS9/scenery.cfg"},                          // doubled separator
  };
  // Case 5 shows that "." is dropped and ".." is kept as given, after matching "scenery" to
  // "Scenery". A component that does not exist keeps its given case, and a trailing separator is
  // dropped.
  for (const Case& c : cases)
    EXPECT_EQ(plat::posix::ResolvePath(Win(c.given).c_str()), root_.str() + c.resolved) << c.given;
  EXPECT_EQ(plat::posix::ResolvePath("Z:\\"), "/");
}

TEST_F(WinPathTest, WildcardsMatchAsFindFirstFileDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.BGL", "abc.bgl", true},    {"*.bgl", "ABC.BGL", true},   {"*.bgl", "abc.bglx", false},
      {"*.*", "readme", true},       {"*.*", "a.b.c", true},       {"*", "anything", true},
      {"APX?????.BGL", "apx12345.bgl", true},                      {"APX?????.BGL", "apx1234.bgl", false},
      {"readme.*", "README", true},  {"a*c", "a.b.c", true},       {"a*c", "a.b.d", false},
      {"scenery.cfg", "SCENERY.CFG", true},                        {"", "x", false},
  };
  // In these cases '*' covers any run including dots, "*.*" also matches a name with no dot, '?'
  // stands for exactly one character, letter case is ignored, and an empty pattern matches
  // nothing.
  for (const Case& c : cases)
    EXPECT_EQ(plat::posix::MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

bool Collect(void* ctx, const char* name, bool is_folder) {
  // A trailing '/' marks folders, so the expected lists show the kind of each entry.
  static_cast<std::vector<std::string>*>(ctx)->push_back(std::string(name) + (is_folder ? "/" : ""));
  return true;
}

TEST_F(WinPathTest, ListFolderResolvesTheFolderAndFiltersItsEntries) {
  std::vector<std::string> got;
  ASSERT_TRUE(plat::ListFolder(Win("\\fs9\\SCENERY\\world\\scenery\\*.BGL").c_str(), &Collect, &got));
  // The comparison is order-sensitive, so ListFolder must hand over names in this order.
  EXPECT_EQ(got, (std::vector<std::string>{"apx12345.bgl", "APX22222.BGL"}));
  got.clear();
  ASSERT_TRUE(plat::ListFolder(Win("\\FS9\\*.*").c_str(), &Collect, &got));
  EXPECT_EQ(got, (std::vector<std::string>{"Addon Scenery/", "Scenery/", "scenery.cfg"}));
  got.clear();
  EXPECT_TRUE(plat::ListFolder(Win("\\FS9\\*.xyz").c_str(), &Collect, &got));  // folder there, no match
  EXPECT_TRUE(got.empty());
  // A folder that does not resolve gives false, whereas an existing folder with no match gives
  // true with an empty list.
  EXPECT_FALSE(plat::ListFolder(Win("\\nowhere\\*.*").c_str(), &Collect, &got));
  // Links are listed as what they name: a folder's link as a folder, a dangling one as a file.
  fs::create_directory_symlink(root_.path() / "FS9" / "Scenery", root_.path() / "FS9" / "Linked");
  fs::create_symlink(root_.path() / "FS9" / "gone", root_.path() / "FS9" / "Lost");
  got.clear();
  // "L*" picks out only the two links made above.
  ASSERT_TRUE(plat::ListFolder(Win("\\FS9\\L*").c_str(), &Collect, &got));
  EXPECT_EQ(got, (std::vector<std::string>{"Linked/", "Lost"}));
}

TEST_F(WinPathTest, FilesOpenForReadingInAnyLetterCase) {
  // Two files now differ only in case. Where none matches the exact case, the first in byte order
  // wins, and "SCENERY.CFG" sorts before "scenery.cfg" because capitals have lower byte values.
  std::ofstream(root_.path() / "FS9" / "SCENERY.CFG") << "upper";
  for (auto [given, text] : {std::pair{"\\FS9\\scenery.cfg", "x"}, {"\\FS9\\SCENERY.CFG", "upper"},
                             {"\\fs9\\Scenery.Cfg", "upper"},  // the first in byte order
                             {"\\fs9\\scenery\\WORLD\\scenery\\APX12345.BGL", "x"}}) {
    FILE* f = plat::OpenFile(Win(given).c_str(), "rb");
    ASSERT_NE(f, nullptr) << given;
    // Reading at most 15 bytes into a zeroed buffer keeps it NUL-terminated for EXPECT_STREQ.
    char buf[16] = {};
    std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_STREQ(buf, text) << given;
  }
  EXPECT_EQ(plat::OpenFile(Win("\\FS9\\missing.cfg").c_str(), "rb"), nullptr);
}

TEST_F(WinPathTest, FilesAndFoldersThroughWindowsPaths) {
  std::string folder = Win("\\fs9\\QXD_ORVANT");
  EXPECT_TRUE(plat::CreateFolder(folder.c_str()));
  // CreateFolder succeeds for a folder that already exists under another letter case. The check
  // below finds it in the case first given.
  EXPECT_TRUE(plat::CreateFolder(Win("\\FS9\\qxd_orvant").c_str()));  // already there, other case
  EXPECT_TRUE(fs::is_directory(root_.path() / "FS9" / "QXD_ORVANT"));
  // The folder component resolves to the existing QXD_ORVANT, while the new file keeps its given
  // name, Users.dat.
  FILE* f = plat::OpenFile(Win("\\fs9\\qxd_orvant\\Users.dat").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("12345", f);
  std::fclose(f);
  plat::FileStamp st = plat::StatFile(Win("\\FS9\\QXD_ORVANT\\USERS.DAT").c_str());
  EXPECT_TRUE(st.exists);
  EXPECT_FALSE(st.is_folder);
  // 5 is the length of "12345". USERS.DAT resolved to the file written as Users.dat.
  EXPECT_EQ(st.size, 5u);
  // modified_local comes from the file's real time, so only a lower bound is checked.
  EXPECT_GE(st.modified_local.year, 2020);
  EXPECT_TRUE(plat::StatFile(folder.c_str()).is_folder);
  EXPECT_FALSE(plat::StatFile(Win("\\FS9\\none").c_str()).exists);
  EXPECT_FALSE(plat::DeleteFolder(folder.c_str()));  // not empty
  // The target "SCENERY.cfg" resolves to the existing scenery.cfg, which the rename replaces.
  EXPECT_TRUE(plat::RenameFile(Win("\\fs9\\qxd_orvant\\users.dat").c_str(), Win("\\fs9\\SCENERY.cfg").c_str()));
  EXPECT_EQ(plat::StatFile(Win("\\fs9\\scenery.cfg").c_str()).size, 5u);  // replaced
  EXPECT_TRUE(plat::DeleteFile(Win("\\FS9\\Scenery.CFG").c_str()));
  // The file is already gone, so a second delete fails.
  EXPECT_FALSE(plat::DeleteFile(Win("\\FS9\\Scenery.CFG").c_str()));
  // The rename moved the folder's only file out, so it is now empty and can be deleted.
  EXPECT_TRUE(plat::DeleteFolder(Win("\\FS9\\qxd_orvant").c_str()));
}

}  // namespace
#endif

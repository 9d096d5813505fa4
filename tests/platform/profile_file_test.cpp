// Whole private-profile files (platform/profile_file.h): the table answers as the profile
// functions of the same backend do (under wine64: the Windows functions themselves), a save cut
// at any disc operation leaves the old or the new file, a read-only file is refused with its
// mode kept, and an oversized file is never read or written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "platform/profile_file.h"
#include "../common/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace plat;

std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Put(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

bool SetTo(void* ctx, std::string* text) {
  *text = *static_cast<const std::string*>(ctx);
  return true;
}

TEST(ProfileFileTest, TableAnswersAsTheProfileFunctions) {
  TempFolder dir;
  const std::string file = (dir.path() / "mixed.ini").string();
  Put(file,
      "top=before any section\r\n"
      "[User Points]\r\n"
      "  Point.0 = NULL  \r\n"
      "Point.1=Lat=[50.1] Lon=[14.2] ICAO_ID=[HOME] USRTYPE=[2]\n"
      "Point.1=second of the same name\n"
      "novalue\n"
      "quoted=\"in quotes\"\n"
      "empty=\n"
      "; comment=not a key\n"
      "[ Spaced ]\n"
      "k = v\n"
      "[user points]\n"
      "Point.2=in a repeated section\n"
      "[pad_IO]\r\n"
      "JoyKanal_1=-1.\r\n");
  ProfileRead status = ProfileRead::Missing;
  ProfileTable* table = LoadProfileTable(file.c_str(), &status);
  EXPECT_EQ(status, ProfileRead::Loaded);
  struct Case {
    const char* section;
    const char* key;
    uint32_t cap;
  } cases[] = {
      {"User Points", "Point.0", 260}, {"USER POINTS", "point.1", 260}, {"User Points", "Point.2", 260},
      {"User Points", "novalue", 260}, {"User Points", "quoted", 260},  {"User Points", "quoted", 10},
      {"User Points", "quoted", 4},    {"User Points", "empty", 260},   {"User Points", "; comment", 260},
      {"Spaced", "k", 260},            {" Spaced ", " k ", 260},        {"pad_IO", "JoyKanal_1", 5},
      {"pad_IO", "JoyKanal_1", 3},     {"none", "k", 260},              {"User Points", "", 260},
      {"User Points", "top", 260},
  };
  for (const Case& c : cases) {
    char want[300], got[300];
    uint32_t nw = ReadProfileString(c.section, c.key, "dflt  ", want, c.cap, file.c_str());
    uint32_t ng = TableString(table, c.section, c.key, "dflt  ", got, c.cap);
    EXPECT_EQ(std::string(got, ng), std::string(want, nw)) << c.section << "/" << c.key << " cap " << c.cap;
  }
  FreeProfileTable(table);
}

// Stops the save before each of its disc operations in turn; after every cut the file reads
// as the old text or the new one, and the next read removes what the cut left beside it.
TEST(ProfileFileTest, ASaveCutAtAnyOperationLeavesTheOldOrTheNewFile) {
  TempFolder dir;
  const fs::path p = dir.path() / "fpls.dat";
  const std::string before = "[FPL.0]\r\nPointsCount=2\r\nPoint.0=OLD0\r\nPoint.1=OLD1\r\n";
  std::string after = "[FPL.0]\r\n";
  for (int i = 0; i < 600; ++i) after += "Point." + std::to_string(i) + "=NEW NEW NEW\r\n";
  ASSERT_GT(after.size(), 3 * 4096u);  // several writes
  bool finished = false;
  int n = 1;
  for (; n < 100 && !finished; ++n) {
    Put(p, before);
    CutSavesAfter(n);
    finished = UpdateProfileFile(p.string().c_str(), SetTo, &after);
    CutSavesAfter(0);
    const std::string now = Slurp(p);
    EXPECT_TRUE(now == before || now == after) << "cut before operation " << n;
    EXPECT_EQ(now == after, finished) << "cut before operation " << n;
    std::string text;
    EXPECT_EQ(ReadProfileText(p.string().c_str(), &text), ProfileRead::Loaded);
    EXPECT_FALSE(fs::exists(p.string() + ".new")) << "cut before operation " << n;
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(n, 6);  // open, four writes, flush and replace were each cut once
}

TEST(ProfileFileTest, AReadOnlyFileIsRefusedAndKeepsItsMode) {
  TempFolder dir;
  const fs::path p = dir.path() / "users.dat";
  Put(p, "[User Points]\r\nPoint.0=NULL\r\n");
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(p, read_only);
  const fs::perms mode = fs::status(p).permissions();
  const std::string text = "[User Points]\r\nPoint.0=changed\r\n";
  EXPECT_FALSE(ReplaceProfileFile(p.string().c_str(), text));
#if !defined(_WIN32)
  // The key-by-key writer of the posix backend refuses it too. (Under wine the Windows
  // function writes a read-only file; the modules' saves all go through ReplaceProfileFile.)
  EXPECT_FALSE(WriteProfileString("User Points", "Point.0", "changed", p.string().c_str()));
#endif
  EXPECT_EQ(Slurp(p), "[User Points]\r\nPoint.0=NULL\r\n");
  EXPECT_EQ(fs::status(p).permissions(), mode);
  EXPECT_FALSE(fs::exists(p.string() + ".new"));
  fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
#if !defined(_WIN32)
  // A writable file keeps its own mode through a replacement.
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(ReplaceProfileFile(p.string().c_str(), text));
  EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST(ProfileFileTest, MissingFolderAndOversizedFileAreNotWritten) {
  TempFolder dir;
  const std::string text = "[A]\r\nk=v\r\n";
  std::string none = (dir.path() / "none" / "x.ini").string();
  EXPECT_FALSE(UpdateProfileFile(none.c_str(), SetTo, const_cast<std::string*>(&text)));
  std::string read;
  EXPECT_EQ(ReadProfileText(none.c_str(), &read), ProfileRead::Missing);

  const fs::path big = dir.path() / "big.cfg";
  const std::string huge = "[pad_IO]\r\nJoyKanal_1=1.\r\n" + std::string(kProfileFileLimit, 'x');
  Put(big, huge);
  ProfileRead status = ProfileRead::Loaded;
  ProfileTable* table = LoadProfileTable(big.string().c_str(), &status);
  EXPECT_EQ(status, ProfileRead::Refused);
  char out[16];
  EXPECT_EQ(std::string(out, TableString(table, "pad_IO", "JoyKanal_1", "-2", out, sizeof out)), "-2");
  FreeProfileTable(table);
  EXPECT_FALSE(UpdateProfileFile(big.string().c_str(), SetTo, const_cast<std::string*>(&text)));
  EXPECT_EQ(fs::file_size(big), huge.size());
}

}  // namespace

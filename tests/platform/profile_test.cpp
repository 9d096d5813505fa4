// Private-profile files through plat:: (the Windows functions under wine, our reader/writer on
// posix). The line-by-line comparison of both is ini_diff_main.cpp; here: the answers the
// navigator relies on and, on posix, that a write leaves every other byte of the file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "../common/temp_folder.h"
#if !defined(_WIN32)
#include "common/profile_text.h"
#endif

namespace {

std::string Read(const char* section, const char* key, const char* dflt, const std::string& file,
                 uint32_t cap = 260) {
  char buf[260];
  uint32_t n = plat::ReadProfileString(section, key, dflt, buf, cap, file.c_str());
  return std::string(buf, n);
}

TEST(ProfileTest, SettingsRoundTripAsTheNavigatorUsesThem) {
  TempFolder dir;
  std::string file = dir.str() + "\\qx_orlex.cnf";
  EXPECT_EQ(Read("ORVANT", "TC", "NULL", file), "NULL");  // no file yet
  EXPECT_EQ(plat::ReadProfileInt("ORVANT", "TC", 32768, file.c_str()), 32768u);
  ASSERT_TRUE(plat::WriteProfileString("ORVANT", "TC", "100865", file.c_str()));
  ASSERT_TRUE(plat::WriteProfileString("ORVANT", "TB", "855309", file.c_str()));
  ASSERT_TRUE(plat::WriteProfileString("ORLEX", "CDPATH", "D:\\FS9 Discs", file.c_str()));
  EXPECT_EQ(Read("orvant", "tc", "NULL", file), "100865");
  EXPECT_EQ(plat::ReadProfileInt("Orvant", "Tb", 0, file.c_str()), 855309u);
  EXPECT_EQ(Read("ORLEX", "CDPATH", "NULL", file), "D:\\FS9 Discs");
  EXPECT_EQ(Read("ORLEX", "CDPATH", "NULL", file, 4), "D:\\");
  EXPECT_EQ(Read("ORVANT", "EXTINTDB", "NULL", file), "NULL");
  EXPECT_EQ(std::string(Read(nullptr, nullptr, "", file).c_str(), 13), std::string("ORVANT\0ORLEX\0", 13));
  ASSERT_TRUE(plat::WriteProfileString("ORVANT", "TC", nullptr, file.c_str()));
  EXPECT_EQ(Read("ORVANT", "TC", "gone", file), "gone");
  ASSERT_TRUE(plat::WriteProfileString("ORLEX", nullptr, nullptr, file.c_str()));
  EXPECT_EQ(Read("ORLEX", "CDPATH", "gone", file), "gone");
  EXPECT_EQ(Read("ORVANT", "TB", "gone", file), "855309");
  // A file in a folder that does not exist cannot be written.
  EXPECT_FALSE(plat::WriteProfileString("A", "B", "C", (dir.str() + "\\none\\x.ini").c_str()));
}

#if !defined(_WIN32)
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(ProfileTest, AWriteKeepsEveryOtherLineAndLeavesNoTemporaryFile) {
  TempFolder dir;
  std::filesystem::path p = dir.path() / "users.dat";
  const std::string before =
      "; user waypoints\n"
      "[User Points]\r\n"
      "  Point.0 = NULL  \n"
      "Point.1=Lat=[50.1] Lon=[14.2] ICAO_ID=[HOME] USRTYPE=[2]\n"
      "\n"
      "[Other]\n"
      "x = 1";
  std::ofstream(p, std::ios::binary) << before;
  std::string file = p.string();
  ASSERT_TRUE(plat::WriteProfileString("user points", "point.0", "Lat=[1] Lon=[2] ICAO_ID=[A] USRTYPE=[0]", file.c_str()));
  ASSERT_TRUE(plat::WriteProfileString("User Points", "Point.2", "NULL", file.c_str()));
  ASSERT_TRUE(plat::WriteProfileString("Other", "y", "2", file.c_str()));
  ASSERT_TRUE(plat::WriteProfileString("New", "k", "v", file.c_str()));
  EXPECT_EQ(Slurp(p),
            "; user waypoints\n"
            "[User Points]\r\n"
            "Point.0=Lat=[1] Lon=[2] ICAO_ID=[A] USRTYPE=[0]\r\n"
            "Point.1=Lat=[50.1] Lon=[14.2] ICAO_ID=[HOME] USRTYPE=[2]\n"
            "Point.2=NULL\r\n"
            "\n"
            "[Other]\n"
            "x = 1\r\n"
            "y=2\r\n"
            "[New]\r\n"
            "k=v\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);  // the temporary file was renamed over the original
}

TEST(ProfileTest, TextFunctionsTable) {
  const std::string text =
      "[A]\n k = ' v ' \nnum= -12x\nlist\n;c=1\n[ b ]\r\nq=\"x\"\r\n[A]\nk=second\n";
  struct Case {
    const char* section;
    const char* key;
    const char* dflt;
    uint32_t cap;
    std::string want;
  } cases[] = {
      {"a", "K", "d", 64, " v "},         // quotes stripped, blanks inside kept
      {"A", "k", "d", 3, " v"},           // cut to cap - 1
      {"A", "list", "d", 64, "d"},        // no '=': missing
      {"B", "q", "d", 64, "x"},           // section name trimmed; CRLF lines
      {"A", "none", "d  ", 64, "d"},      // default loses trailing blanks
      {"A", "", "d", 64, "d"},
      {"A", nullptr, "d", 64, std::string("k\0num\0\0", 7)},
      {"C", nullptr, "d", 64, std::string("d\0", 2)},  // no such section: the default
      {nullptr, nullptr, "d", 64, std::string("A\0b\0A\0\0", 7)},
  };
  for (const Case& c : cases) {
    char buf[64];
    uint32_t n = plat::profile::GetString(text, c.section, c.key, c.dflt, buf, c.cap);
    std::string got(buf, n);
    if (!c.key) got.push_back('\0');  // the list's final NUL (the default's terminator)
    EXPECT_EQ(got, c.want) << (c.section ? c.section : "(null)") << "/" << (c.key ? c.key : "(null)");
  }
  EXPECT_EQ(plat::profile::GetInt(text, "A", "num", 5), static_cast<uint32_t>(-12));
  EXPECT_EQ(plat::profile::GetInt(text, "A", "list", 5), 5u);

  // A value cannot smuggle in lines of its own.
  std::string t;
  bool changed = false;
  ASSERT_TRUE(plat::profile::SetString(&t, "S", "k", "v\r\n[Injected]\r\nz=1", &changed));
  EXPECT_EQ(t, "[S]\r\nk=v\r\n");
  EXPECT_FALSE(plat::profile::SetString(&t, nullptr, "k", "v", &changed));
  ASSERT_TRUE(plat::profile::SetString(&t, "S", "k", "v", &changed));
  EXPECT_FALSE(changed);  // same value: the file is not rewritten
}
#endif

}  // namespace

// The per-aircraft configuration file: _gcvt number texts, the save and load cycle with its
// missing-key rules, a damaged file, and file names that must stay in their folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../common/temp_folder.h"
#include "config_file.h"
#include "number_text.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

namespace padio {
namespace {

TEST(NumberText, WritesAsTheEraLibrary) {
  // The C library's documented outputs: whole numbers keep their point, exponents have three
  // digits, fixed form only while the decimal exponent lies in -1 .. digits-1.
  struct Row { double v; int digits; const char* text; } rows[] = {
      {125, 3, "125."},     {-30, 3, "-30."},      {-1, 2, "-1."},        {0, 3, "0."},
      {1.25, 3, "1.25"},    {0.5, 3, "0.5"},       {-2, 3, "-2."},        {25, 4, "25."},
      {5, 1, "5."},         {100, 3, "100."},      {99.96, 3, "100."},    {202, 3, "202."},
      {1e5, 4, "1.e+005"},  {0.05, 3, "5.e-002"},  {18022.4, 4, "1.802e+004"},
      {-314150, 12, "-314150."}, {-3.1415, 12, "-3.1415"}, {-0.31415, 12, "-0.31415"},
      {1000, 3, "1.e+003"}, {150.0, 4, "150."},    {1.0 / 3, 3, "0.333"},
      // Exact halves go away from zero (the C library's "%e" would round them to even).
      {12345, 4, "1.235e+004"}, {-15250, 3, "-1.53e+004"}, {0.125, 2, "0.13"}, {2.5, 1, "3."},
      {-0.5, 0, "-0.5"},  // digits held to 1: "-0.5" has one significant digit
  };
  char out[kNumberTextRoom];
  for (const Row& r : rows) EXPECT_STREQ(FormatGcvt(r.v, r.digits, out), r.text) << r.v;
  EXPECT_STREQ(FormatGcvt(std::nan(""), 3, out), "0.");
  EXPECT_STREQ(FormatGcvt(-1e308, 17, out), "-1.e+308");
}

TEST(NumberText, ReadsAsTheEraLibrarysAtof) {
  struct Row { const char* text; double v; } rows[] = {
      {"125.", 125},   {" -12.5e1x", -125}, {".5", 0.5},  {"-.5e-1", -0.05}, {"+3", 3},
      {"nan", 0},      {"inf", 0},          {"0x10", 0},  {"e5", 0},         {"", 0},
      {"-", 0},        {"7e", 7},           {"7e+", 7},   {"1.e+005", 1e5},  {"\t42", 42},
  };
  for (const Row& r : rows) EXPECT_EQ(ReadNumberText(r.text), r.v) << r.text;
  EXPECT_TRUE(std::isinf(ReadNumberText("1e999")));
  const std::string huge(500, '9');
  EXPECT_TRUE(std::isfinite(ReadNumberText(huge.c_str())));  // cut to its room, still finite
}

TEST(NumberText, SameDigitsAsTheCLibrary) {
  // The C library's "%.*g" rounds to the same significant digits (it differs in layout: no
  // point after whole numbers, exponents from 1e-5 down, two exponent digits; and it rounds
  // exact halves to even, which random fractions practically never are), so both texts must
  // read back as the same number. Values over the file's whole range, every digit count.
  char ours[kNumberTextRoom], theirs[64];
  uint32_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double mantissa = (seed >> 8) / double(1u << 24) * 2 - 1;  // -1 .. 1
    const int exponent = static_cast<int>((seed >> 4) % 12) - 5;       // 1e-5 .. 1e6
    const double v = mantissa * std::pow(10.0, exponent);
    for (int digits = 1; digits <= 4; ++digits) {
      FormatGcvt(v, digits, ours);
      std::snprintf(theirs, sizeof theirs, "%.*g", digits, v);
      ASSERT_EQ(std::atof(ours), std::atof(theirs)) << v << " with " << digits << ": " << ours
                                                    << " / " << theirs;
    }
  }
}

#ifdef _WIN32
// Against the Windows C library's own _gcvt (msvcrt; wine's under wine64). Wine's _gcvt lays
// numbers out as "%g" does, so the comparison leaves out the two layout points where the
// era's library differs: a point after the last digit ("125." / "125", "1.e+005" / "1e+005")
// is dropped on both sides, and decimal exponents -4..-2 (fixed form in "%g", exponent form
// in the era's library) are not compared. Everything else must be the same text.
std::string WithoutBarePoint(std::string s) {
  const size_t e = s.find('e');
  const size_t end = e == std::string::npos ? s.size() : e;
  if (end > 0 && s[end - 1] == '.') s.erase(end - 1, 1);
  return s;
}

TEST(NumberText, SameTextAsTheWindowsCLibrary) {
  char ours[kNumberTextRoom], theirs[64];
  uint32_t seed = 777;
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double mantissa = (seed >> 8) / double(1u << 24) * 2 - 1;
    const int exponent = static_cast<int>((seed >> 4) % 12) - 5;
    const double v = (i % 3 == 0) ? std::trunc(mantissa * 20000) : mantissa * std::pow(10.0, exponent);
    for (int digits = 1; digits <= 4; ++digits) {
      FormatGcvt(v, digits, ours);
      const char* e = std::strchr(ours, 'e');
      const int magnitude = e ? std::atoi(e + 1) : 0;
      if (e && magnitude >= -4 && magnitude <= -2) continue;
      _gcvt(v, digits, theirs);
      ASSERT_EQ(WithoutBarePoint(ours), WithoutBarePoint(theirs)) << v << " with " << digits;
      ++compared;
    }
  }
  EXPECT_GT(compared, 60000);  // two thirds of the texts lie outside -4..-2
}
#endif

class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override { path_ = dir_ + "/PadIO_TEST.cfg"; }
  std::string Text() const {
    std::ifstream f(path_);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string Value(const char* key) const {
    char out[64] = {};
    plat::ReadProfileString(kConfigSection, key, "<none>", out, sizeof out, path_.c_str());
    return out;
  }
  void Put(const char* key, const char* value) {
    plat::WriteProfileString(kConfigSection, key, value, path_.c_str());
  }
  TempFolder folder_{"padio_cfg_"};
  std::string dir_ = folder_.str();
  std::string path_;
};

TEST_F(ConfigFile, SavedValuesAreScaledAndComeBack) {
  PadTables t;
  t.channels[1].device = 0;
  t.channels[1].axis = 3;
  t.channels[1].sensitivity = 1.25;
  t.channels[1].centring = -0.3;
  t.channels[1].reverse = -1;
  t.channels[2].nonlinearity = 2.5;
  t.channels[2].filter = 100;
  t.keys[7].device = 1;
  t.keys[7].button = 202;
  t.globals.reverse_on = 1;
  ASSERT_TRUE(SaveConfig(t, path_.c_str()));
  EXPECT_EQ(Value("KoefKanal_1"), "125.");
  EXPECT_EQ(Value("CenterKanal_1"), "-30.");
  EXPECT_EQ(Value("InvKanal_1"), "-1.");
  EXPECT_EQ(Value("JoyKanal_3"), "-1.");  // unassigned
  EXPECT_EQ(Value("LinearKanal_2"), "250.");
  EXPECT_EQ(Value("KeyButton_7"), "202.");
  EXPECT_EQ(Value("elev_trim_delta"), "25.");
  EXPECT_EQ(Value("throttle_revers_on"), "1.");
  // Keys in the documented order: globals, then channel by channel, then key functions.
  const std::string text = Text();
  EXPECT_LT(text.find("throttle_revers_perc"), text.find("JoyKanal_1="));
  EXPECT_LT(text.find("InvKanal_1="), text.find("JoyKanal_2="));
  EXPECT_LT(text.find("InvKanal_21="), text.find("KeyJoy_1="));
  EXPECT_LT(text.find("KeyJoy_1="), text.find("KeyButton_1="));

  PadTables back;
  back.channels[3].device = 1;
  ASSERT_TRUE(LoadConfig(&back, path_.c_str()));
  EXPECT_DOUBLE_EQ(back.channels[1].sensitivity, 1.25);
  EXPECT_DOUBLE_EQ(back.channels[1].centring, -0.3);
  EXPECT_EQ(back.channels[1].reverse, -1);
  EXPECT_EQ(back.channels[1].axis, 3);
  EXPECT_EQ(back.channels[3].device, kNoDevice);
  EXPECT_DOUBLE_EQ(back.channels[2].nonlinearity, 2.5);
  EXPECT_EQ(back.channels[2].filter, 100);
  EXPECT_EQ(back.keys[7].device, 1);
  EXPECT_EQ(back.keys[7].button, 202);
  EXPECT_EQ(back.globals.reverse_on, 1);
}

TEST_F(ConfigFile, ValuesReadingMinusTwoCountAsMissing) {
  PadTables t;
  t.channels[4].centring = -0.02;  // written as -2.
  ASSERT_TRUE(SaveConfig(t, path_.c_str()));
  EXPECT_EQ(Value("CenterKanal_4"), "-2.");
  PadTables back;
  back.channels[4].centring = 0.4;
  back.channels[6].sensitivity = 0.5;
  EXPECT_FALSE(LoadConfig(&back, path_.c_str()));  // the load lamp stays off
  EXPECT_DOUBLE_EQ(back.channels[4].centring, 0.4);
  EXPECT_DOUBLE_EQ(back.channels[6].sensitivity, 1.0);  // the rest loaded
}

TEST_F(ConfigFile, AMissingKeyLeavesItsSettingAndTheLampOff) {
  PadTables t;
  t.channels[5].nonlinearity = 1.5;
  t.channels[5].sensitivity = 0.7;
  ASSERT_TRUE(SaveConfig(t, path_.c_str()));
  plat::WriteProfileString(kConfigSection, "LinearKanal_5", nullptr, path_.c_str());
  PadTables back;
  back.channels[5].nonlinearity = 2.0;
  EXPECT_FALSE(LoadConfig(&back, path_.c_str()));
  EXPECT_DOUBLE_EQ(back.channels[5].nonlinearity, 2.0);
  EXPECT_DOUBLE_EQ(back.channels[5].sensitivity, 0.7);
  // No file at all: nothing changes.
  PadTables none;
  EXPECT_FALSE(LoadConfig(&none, (dir_ + "/absent.cfg").c_str()));
  EXPECT_EQ(none.channels[1].device, kNoDevice);
}

TEST_F(ConfigFile, DamagedFileLoadsWhatIsSoundAndTheNextSaveIsClean) {
  PadTables t;
  ASSERT_TRUE(SaveConfig(t, path_.c_str()));
  Put("JoyKanal_1", "40");            // beyond the 16 devices: unassigned
  Put("AxesKanal_1", "9e9");          // held to the 16 axes
  Put("KoefKanal_1", "nan");          // atof knows no NaN: 0, held to 0.1
  Put("FilterKanal_1", "150");        // held to 100
  Put("LinearKanal_1", "-1e300");     // held to 1.0
  Put("CenterKanal_2", "inf");        // 0
  Put("InvKanal_2", "junk");          // 0: not reversed
  Put("KoefKanal_3", "-2.4");         // truncates to -2: missing, kept
  Put("prop_delta", "1e999");         // too large: kept
  Put("KeyJoy_3", "1");
  Put("KeyButton_3", "300");          // no such id: unbound
  Put("KeyJoy_4", "0");
  Put("KeyButton_4", "245");          // a fifth hat: unbound
  Put("nose_gear_perc", "1e9");       // held to 100
  Put("stray_key", "1");
  std::FILE* f = std::fopen(path_.c_str(), "a");
  std::fputs("\n[other]\ngarbage line without equals\n\x01\x02\xff\n", f);
  std::fclose(f);

  PadTables back;
  back.channels[1].device = 3;
  back.channels[2].centring = 0.25;
  back.channels[3].sensitivity = 0.5;
  back.globals.prop_step = 99;
  EXPECT_FALSE(LoadConfig(&back, path_.c_str()));
  EXPECT_EQ(back.channels[1].device, kNoDevice);
  EXPECT_EQ(back.channels[1].axis, 15);
  EXPECT_DOUBLE_EQ(back.channels[1].sensitivity, 0.1);
  EXPECT_DOUBLE_EQ(back.channels[1].filter, 100);
  EXPECT_DOUBLE_EQ(back.channels[1].nonlinearity, 1.0);
  EXPECT_DOUBLE_EQ(back.channels[2].centring, 0);
  EXPECT_DOUBLE_EQ(back.channels[3].sensitivity, 0.5);
  EXPECT_EQ(back.globals.prop_step, 99);
  EXPECT_EQ(back.channels[2].reverse, 1);
  EXPECT_EQ(back.keys[3].device, kNoDevice);
  EXPECT_EQ(back.keys[4].device, kNoDevice);
  EXPECT_EQ(back.globals.nose_share, 100);

  ASSERT_TRUE(SaveConfig(back, path_.c_str()));
  EXPECT_EQ(Value("stray_key"), "<none>");
  EXPECT_EQ(Value("KoefKanal_1"), "10.");
  EXPECT_EQ(Value("KoefKanal_3"), "50.");
  PadTables again;
  EXPECT_TRUE(LoadConfig(&again, path_.c_str()));
}

// A save cut before any of its disc operations leaves the old file or the new one whole.
TEST_F(ConfigFile, ASaveCutAtAnyOperationLeavesTheOldOrTheNewSettings) {
  PadTables before;
  before.channels[1].sensitivity = 0.5;
  ASSERT_TRUE(SaveConfig(before, path_.c_str()));
  const std::string old_text = Text();
  PadTables after = before;
  for (int n = 1; n <= kChannelCount; ++n) after.channels[n].sensitivity = 1.5;
  bool finished = false;
  int cut = 1;
  for (; cut < 50 && !finished; ++cut) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << old_text;
    plat::CutSavesAfter(cut);
    finished = SaveConfig(after, path_.c_str());
    plat::CutSavesAfter(0);
    PadTables back;
    EXPECT_TRUE(LoadConfig(&back, path_.c_str())) << "cut " << cut;
    for (int n = 1; n <= kChannelCount; ++n) {
      const double want = finished ? 1.5 : (n == 1 ? 0.5 : 1.0);
      EXPECT_DOUBLE_EQ(back.channels[n].sensitivity, want) << "cut " << cut << " channel " << n;
    }
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));  // removed by the load
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(cut, 3);
}

TEST_F(ConfigFile, EverySectionOfTheNameGoesAndAReadOnlyFileStays) {
  std::ofstream(path_, std::ios::binary) << "[pad_IO]\r\njunk_a=1\r\n[other]\r\nkeep=1\r\n"
                                            "[PAD_IO]\r\njunk_b=2\r\n";
  PadTables t;
  ASSERT_TRUE(SaveConfig(t, path_.c_str()));
  const std::string text = Text();
  EXPECT_EQ(text.find("junk_"), std::string::npos);
  EXPECT_EQ(text.find("[PAD_IO]"), std::string::npos);
  EXPECT_EQ(text.find("[pad_IO]"), text.rfind("[pad_IO]"));
  EXPECT_LT(text.find("[other]"), text.find("keep=1"));  // the other section stays
  EXPECT_NE(text.find("keep=1"), std::string::npos);

  namespace fs = std::filesystem;
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  t.channels[1].sensitivity = 2.0;
  EXPECT_FALSE(SaveConfig(t, path_.c_str()));  // the save lamp stays off
  EXPECT_EQ(Text(), text);
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
}

// The two steps run up to 16384: whatever the save is given comes back from the load.
TEST_F(ConfigFile, StepsComeBackAsSaved) {
  for (int32_t step : {0, 1, 9999, 10000, 10001, 12345, 16383, 16384}) {
    PadTables t;
    t.globals.trim_step = step;
    t.globals.prop_step = 16384 - step;
    ASSERT_TRUE(SaveConfig(t, path_.c_str()));
    PadTables back;
    ASSERT_TRUE(LoadConfig(&back, path_.c_str()));
    EXPECT_EQ(back.globals.trim_step, step) << Value("elev_trim_delta");
    EXPECT_EQ(back.globals.prop_step, 16384 - step) << Value("prop_delta");
  }
  EXPECT_EQ(Value("elev_trim_delta"), "16384.");
}

TEST_F(ConfigFile, SaveCreatesTheConfigurationFolder) {
  const std::string nested = dir_ + "\\gauges\\PadIO_CFG\\PadIO_X.cfg";
  PadTables t;
  EXPECT_TRUE(SaveConfig(t, nested.c_str()));
  EXPECT_TRUE(plat::StatFile((dir_ + "/gauges/PadIO_CFG").c_str()).is_folder);
}

TEST(ConfigPath, EveryIdentificationStaysInTheFolder) {
  const char* kProgram = "C:\\FS9\\FS9.EXE";
  const std::string folder = "C:\\FS9\\gauges\\PadIO_CFG\\PadIO_";
  const std::string long_id(300, 'A');
  struct Row { const char* id; const char* name; } rows[] = {
      {"", ""},
      {"N123AB", "N123AB"},
      {"..\\..\\WINDOWS\\x", "______WINDOWS_x"},
      {"../../etc/passwd", "______etc_passwd"},
      {"C:\\boot", "C__boot"},
      {"a..b", "a__b"},
      {"D-ABCD", "D-ABCD"},
      {"q?*<>|\"", "q______"},
  };
  char out[kPathRoom];
  for (const Row& r : rows) {
    ASSERT_TRUE(BuildConfigPath(kProgram, r.id, out, sizeof out)) << r.id;
    EXPECT_EQ(std::string(out), folder + r.name + ".cfg") << r.id;
  }
  ASSERT_TRUE(BuildConfigPath(kProgram, long_id.c_str(), out, sizeof out));
  EXPECT_EQ(std::string(out), folder + std::string(kMaxAtcIdInName, 'A') + ".cfg");
  // A program folder so deep that the name cannot fit: no path rather than a cut one.
  const std::string deep = "C:\\" + std::string(240, 'D') + "\\FS9.EXE";
  EXPECT_FALSE(BuildConfigPath(deep.c_str(), "N1", out, sizeof out));
  EXPECT_STREQ(out, "");
}

}  // namespace
}  // namespace padio

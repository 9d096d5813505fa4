// Brightness steps and the stored display colours, through the settings file in a throw-away
// simulator folder.
#include "display/brightness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../common/sim_folder.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "core/device_state.h"

namespace {

// A fresh folder attached as the simulator's program folder; the settings file lives in it.
class Brightness : public testing::Test {
 protected:
  void SetUp() override {
    sim_ = std::make_unique<SimFolder>(plat::DateTime{2026, 3, 14, 6, 12, 0, 0, 0}, "render_sim_");
    folder_ = sim_->path();
    Device().state = kDeviceOperating;
    LoadDisplayColours();  // no file: the defaults
    Publish();
  }
  void TearDown() override {
    ResetDeviceStatus();
    sim_.reset();
  }

  std::string Settings() const {
    std::ifstream in(folder_ / "qx_orlex.cnf", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool SettingsExist() const { return std::filesystem::exists(folder_ / "qx_orlex.cnf"); }
  void WriteSettings(const std::string& text) const {
    std::ofstream(folder_ / "qx_orlex.cnf", std::ios::binary) << text;
  }
  static bool Holds(const std::string& file, const std::string& line) {
    return file.find(line) != std::string::npos;
  }
  static ScreenCell PublishedCorner() {
    ScreenBuffer b;
    CopyPublished(&b);
    return b.cells[0];
  }
  void Steps(int direction, int n) {
    for (int i = 0; i < n; ++i) BrightnessStep(direction);
  }

  std::unique_ptr<SimFolder> sim_;
  std::filesystem::path folder_;
};

TEST_F(Brightness, DefaultsWithoutASettingsFile) {
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0x008000u);
  EXPECT_EQ(BackBuffer().cells[0].background_colour, 0x0B0B0Bu);
  EXPECT_FALSE(SettingsExist());
}

TEST_F(Brightness, BrighterUpToTheTopAndStored) {
  BrightnessStep(0);
  EXPECT_TRUE(Holds(Settings(), "TC=100865"));  // 1, 138, 1
  EXPECT_TRUE(Holds(Settings(), "TB=855309"));  // 13, 13, 13
  Steps(0, 11);
  // Twelve steps: level 248, text 12, 248, 12; background 35, 35, 35.
  EXPECT_TRUE(Holds(Settings(), "[ORVANT]"));
  EXPECT_TRUE(Holds(Settings(), "TC=849932"));
  EXPECT_TRUE(Holds(Settings(), "TB=2302755"));
  EXPECT_EQ(PublishedCorner().text_colour, 849932u);
  EXPECT_EQ(PublishedCorner().background_colour, 2302755u);
  // The thirteenth reaches 255 and moves nothing else; further steps change nothing.
  BrightnessStep(0);
  EXPECT_TRUE(Holds(Settings(), "TC=851724"));
  EXPECT_TRUE(Holds(Settings(), "TB=2302755"));
  Steps(0, 3);
  EXPECT_TRUE(Holds(Settings(), "TC=851724"));
  EXPECT_TRUE(Holds(Settings(), "TB=2302755"));
  EXPECT_EQ(CurrentDisplayColours().text_green, 255);
  EXPECT_EQ(CurrentDisplayColours().text_red, 12);
}

TEST_F(Brightness, DimmerStopsAtTheBottom) {
  BrightnessStep(1);  // already at 128
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0x008000u);
  EXPECT_EQ(BackBuffer().cells[0].background_colour, 0x0B0B0Bu);
  EXPECT_TRUE(Holds(Settings(), "TC=32768"));
  Steps(0, 3);
  Steps(1, 3);
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0x008000u);
  EXPECT_EQ(BackBuffer().cells[0].background_colour, 0x0B0B0Bu);
}

TEST_F(Brightness, NothingWhileOffOrForAnotherDirection) {
  Device().state = kDeviceOff;
  Steps(0, 3);
  EXPECT_FALSE(SettingsExist());
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0x008000u);
  Device().state = kDeviceWarmUp;
  BrightnessStep(2);
  BrightnessStep(-1);
  EXPECT_FALSE(SettingsExist());
  BrightnessStep(0);  // from WarmUp on it acts
  EXPECT_TRUE(SettingsExist());
}

TEST_F(Brightness, StoredColoursAfterAPowerCycle) {
  Steps(0, 5);
  const uint32_t text = BackBuffer().cells[0].text_colour;
  const uint32_t background = BackBuffer().cells[0].background_colour;
  // Off and on again: the screen is cleared (colours untouched) and the colours are read back.
  Device().state = kDeviceOff;
  MutableBackBuffer().cells[0].text_colour = 0x008000;
  LoadDisplayColours();
  EXPECT_EQ(BackBuffer().cells[0].text_colour, text);
  EXPECT_EQ(BackBuffer().cells[0].background_colour, background);
  Device().state = kDeviceWarmUp;
  BrightnessStep(0);  // continues from the stored level
  EXPECT_EQ((BackBuffer().cells[0].text_colour >> 8) & 0xFF, 188u);
}

TEST_F(Brightness, StoredTextColourWithoutBackground) {
  WriteSettings("[ORVANT]\r\nTC=0\r\n");
  LoadDisplayColours();
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0u);  // present: black text
  EXPECT_EQ(BackBuffer().cells[0].background_colour, 0x0B0B0Bu);
  WriteSettings("[ORVANT]\r\nTB=NULL\r\nTC=1182740\r\n");  // 20, 12, 18 (green below 128)
  LoadDisplayColours();
  EXPECT_EQ(CurrentDisplayColours().text_red, 20);
  EXPECT_EQ(CurrentDisplayColours().text_green, 12);
  EXPECT_EQ(CurrentDisplayColours().text_blue, 18);
  EXPECT_EQ(BackBuffer().cells[0].background_colour, 0x0B0B0Bu);
}

TEST_F(Brightness, StepsFromHandEditedColoursStayInsideAByte) {
  // Stored colours (red in the low byte) and one step: the level moves by 10 from wherever it
  // stands, capped at 255 going up and at 128 going down; the other components move by 1 (text)
  // and 2 (background) and stop at 0 and 255 instead of wrapping to the other end.
  struct Case {
    const char* what;
    uint32_t tc, tb;
    int direction;
    uint32_t want_tc, want_tb;
  } cases[] = {
      {"level 100, brighter: 110", 0x006400, 0x0B0B0B, 0, 0x016E01, 0x0D0D0D},
      {"level 120, dimmer: stays", 0x007800, 0x0B0B0B, 1, 0x007800, 0x0B0B0B},
      {"level 130, dimmer: 128", 0x018202, 0x0B0B0B, 1, 0x018002, 0x0B0B0B},
      {"background 254, brighter: 255", 0x008000, 0xFEFEFE, 0, 0x018A01, 0xFFFFFF},
      {"text red and blue 255, brighter", 0xFFC8FF, 0x0B0B0B, 0, 0xFFD2FF, 0x0D0D0D},
      {"background 1, dimmer: 0", 0x02C802, 0x010203, 1, 0x01BE01, 0x000001},
      {"text red and blue 0, dimmer", 0x00C800, 0x0B0B0B, 1, 0x00BE00, 0x090909},
      {"level 250, brighter: 255 only", 0x05FA05, 0xFEFEFE, 0, 0x05FF05, 0xFEFEFE},
  };
  for (const Case& c : cases) {
    WriteSettings("[ORVANT]\r\nTC=" + std::to_string(c.tc) + "\r\nTB=" + std::to_string(c.tb) +
                  "\r\n");
    LoadDisplayColours();
    BrightnessStep(c.direction);
    EXPECT_EQ(BackBuffer().cells[0].text_colour, c.want_tc) << c.what;
    EXPECT_EQ(BackBuffer().cells[0].background_colour, c.want_tb) << c.what;
    EXPECT_TRUE(Holds(Settings(), "TC=" + std::to_string(c.want_tc) + "\r\n")) << c.what;
    EXPECT_TRUE(Holds(Settings(), "TB=" + std::to_string(c.want_tb) + "\r\n")) << c.what;
  }
}

TEST(PackColour, LowBytesRedFirst) {
  EXPECT_EQ(PackColour(12, 248, 12), 849932u);
  EXPECT_EQ(PackColour(35, 35, 35), 2302755u);
  EXPECT_EQ(PackColour(256 + 1, -1, 0), 0x00FF01u);
}

}  // namespace

// Brightness steps and the stored display colours, through the settings file in a throw-away
// simulator folder.
#include "display/brightness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../common/temp_folder.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "core/device_state.h"

namespace {

// A fresh folder attached as the simulator's program folder; the settings file lives in it.
class Brightness : public testing::Test {
 protected:
  void SetUp() override {
    temp_ = std::make_unique<TempFolder>("render_sim_");
    folder_ = temp_->path();
    std::string windows = folder_.string();
    for (char& c : windows)
      if (c == '/') c = '\\';
    plat::DateTime start{2026, 3, 14, 6, 12, 0, 0, 0};
    clock_ = plat::CreateVirtualClock(start, start);
    plat::AttachHost(plat::VirtualClockHooks(clock_, (windows + "\\FS9.EXE").c_str()));
    Device().state = kDeviceOperating;
    LoadDisplayColours();  // no file: the defaults
    Publish();
  }
  void TearDown() override {
    ResetDeviceStatus();
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
    temp_.reset();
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

  std::unique_ptr<TempFolder> temp_;
  std::filesystem::path folder_;
  plat::VirtualClock* clock_ = nullptr;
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

TEST(PackColour, LowBytesRedFirst) {
  EXPECT_EQ(PackColour(12, 248, 12), 849932u);
  EXPECT_EQ(PackColour(35, 35, 35), 2302755u);
  EXPECT_EQ(PackColour(256 + 1, -1, 0), 0x00FF01u);
}

}  // namespace

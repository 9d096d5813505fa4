// The navigator's windows added to panel.cfg files laid out as the simulator's own aircraft
// have them. Each expected file is typed out whole: the lines a pilot would add by hand,
// numbered after the windows and gauges already there.
#include "panel_cfg_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using panel_setup::AddOrvantWindows;
using panel_setup::EditAnswer;
using panel_setup::PanelChoice;

// A light single's panel: four windows, a virtual cockpit section after them, CRLF, one
// comment, and a Windows-1252 byte (0xB0, a degree sign) that must come through unchanged.
std::string LightSingle() {
  return "// Panel for the light single \xB0\r\n"
         "[Window Titles]\r\n"
         "Window00=Main Panel\r\n"
         "Window01=Radio Stack\r\n"
         "Window02=GPS\r\n"
         "Window03=Compass\r\n"
         "\r\n"
         "[Window00]\r\n"
         "file=c172_background.bmp\r\n"
         "size_mm=1024\r\n"
         "position=7\r\n"
         "visible=1\r\n"
         "ident=MAIN_PANEL\r\n"
         "gauge00=Cessna!Clock, 15,53,52,52\r\n"
         "gauge01=SimIcons!Kneeboard Icon, 60,22,20,20\r\n"
         "gauge12=Cessna172!Attitude, 284,35,89,92\r\n"
         "\r\n"
         "[Window01]\r\n"
         "size_mm=156,262\r\n"
         "visible=0\r\n"
         "ident=RADIO_STACK_PANEL\r\n"
         "gauge00=Bendix_King_Radio!Bendix-King Radio Audio, 0,0,156,20\r\n"
         "\r\n"
         "[Window02]\r\n"
         "size_mm=200,150\r\n"
         "ident=GPS_PANEL\r\n"
         "gauge00=fs9gps!gps_500, 0,0,200,150\r\n"
         "\r\n"
         "[Window03]\r\n"
         "size_mm=75,75\r\n"
         "ident=COMPASS_PANEL\r\n"
         "gauge00=Cessna!Whiskey_Compass, 0,0,75,75\r\n"
         "\r\n"
         "[Vcockpit01]\r\n"
         "file=c172_vc01.bmp\r\n"
         "gauge00=Cessna172!Attitude, 0,0,90,90\r\n";
}

const char kNavigatorWindow04[] =
    "\r\n"
    "[Window04]\r\n"
    "size_mm=441,142\r\n"
    "window_size_ratio=1.000\r\n"
    "position=7\r\n"
    "visible=0\r\n"
    "ident=18000\r\n"
    "gauge00=orvant!Orvant, 0,0,441,142\r\n";

TEST(PanelCfgEdit, StockPanelGetsTheNextWindowAndNothingOnTheMainPanel) {
  std::string out;
  ASSERT_EQ(AddOrvantWindows(LightSingle(), PanelChoice{}, &out), EditAnswer::Added);
  std::string expected = LightSingle();
  expected.insert(expected.find("\r\n\r\n[Window00]") + 2, "Window04=Orvant GPS\r\n");
  expected += kNavigatorWindow04;
  EXPECT_EQ(out, expected);
}

TEST(PanelCfgEdit, BridgeAndJoysticksJoinTheMainPanelAfterItsHighestGauge) {
  std::string out;
  ASSERT_EQ(AddOrvantWindows(LightSingle(), PanelChoice{.bridge = true, .padio = true}, &out),
            EditAnswer::Added);
  std::string expected = LightSingle();
  expected.insert(expected.find("\r\n\r\n[Window00]") + 2,
                  "Window04=Orvant GPS\r\nWindow05=Orvant joystick setup\r\n");
  // gauge12 is the highest on the main panel (numbers there have a gap: 01 to 12).
  expected.insert(expected.find("92\r\n") + 4,
                  "gauge13=navbridge!GPS_In_Out, 0,0,20,20\r\n"
                  "gauge14=padio!JoySYS, 0,0,15,15\r\n");
  expected += kNavigatorWindow04;
  expected +=
      "\r\n"
      "[Window05]\r\n"
      "size_mm=480,350\r\n"
      "window_size_ratio=1.000\r\n"
      "position=4\r\n"
      "visible=0\r\n"
      "ident=18001\r\n"
      "gauge00=padio!JoyService, 0,0,480,350\r\n";
  EXPECT_EQ(out, expected);
}

// An airliner panel of the period as many were written by hand: LF endings, lower-case
// section names, a title list shorter than the windows, no end of line after the last line.
TEST(PanelCfgEdit, HandWrittenPanelKeepsItsLineEndsAndCountsEveryWindow) {
  const std::string in =
      "[window titles]\n"
      "window00=Main\n"
      "\n"
      "[window00]\n"
      "gauge00=b737!Pfd, 0,0,300,300\n"
      "gauge01=b737!Nd, 300,0,300,300\n"
      "\n"
      "[window01]\n"
      "gauge00=b737!Fmc, 0,0,300,400\n"
      "[window02]\n"
      "gauge00=b737!Overhead, 0,0,600,400";
  std::string out;
  ASSERT_EQ(AddOrvantWindows(in, PanelChoice{.bridge = true}, &out), EditAnswer::Added);
  EXPECT_EQ(out,
            "[window titles]\n"
            "window00=Main\n"
            "Window03=Orvant GPS\n"
            "\n"
            "[window00]\n"
            "gauge00=b737!Pfd, 0,0,300,300\n"
            "gauge01=b737!Nd, 300,0,300,300\n"
            "gauge02=navbridge!GPS_In_Out, 0,0,20,20\n"
            "\n"
            "[window01]\n"
            "gauge00=b737!Fmc, 0,0,300,400\n"
            "[window02]\n"
            "gauge00=b737!Overhead, 0,0,600,400\n"
            "\n"
            "[Window03]\n"
            "size_mm=441,142\n"
            "window_size_ratio=1.000\n"
            "position=7\n"
            "visible=0\n"
            "ident=18000\n"
            "gauge00=orvant!Orvant, 0,0,441,142\n");
}

TEST(PanelCfgEdit, MissingTitleListIsMadeBeforeTheFirstWindow) {
  std::string out;
  ASSERT_EQ(AddOrvantWindows("[Window00]\nsize_mm=800\n", PanelChoice{}, &out),
            EditAnswer::Added);
  EXPECT_EQ(out,
            "[Window Titles]\nWindow01=Orvant GPS\n\n[Window00]\nsize_mm=800\n"
            "\n[Window01]\nsize_mm=441,142\nwindow_size_ratio=1.000\nposition=7\nvisible=0\n"
            "ident=18000\ngauge00=orvant!Orvant, 0,0,441,142\n");
}

TEST(PanelCfgEdit, RefusesWithoutChangingAnything) {
  struct Case {
    const char* name;
    std::string in;
    PanelChoice choice;
    EditAnswer answer;
  };
  const Case cases[] = {
      {"navigator already there, any letter case", LightSingle() + "gauge01=ORVANT!orvant, 0,0,1,1\r\n",
       PanelChoice{}, EditAnswer::AlreadyInstalled},
      {"bridge without a main panel", "[Window Titles]\nWindow01=GPS\n[Window01]\n",
       PanelChoice{.bridge = true}, EditAnswer::NoMainPanel},
      {"joysticks without a main panel", "", PanelChoice{.padio = true}, EditAnswer::NoMainPanel},
  };
  for (const Case& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(AddOrvantWindows(c.in, c.choice, &out), c.answer) << c.name;
    EXPECT_EQ(out, "untouched") << c.name;
  }
}

}  // namespace

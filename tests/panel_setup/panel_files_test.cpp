// The backup and its restore on real files: after install and uninstall the panel.cfg is the
// same bytes as before, whatever they were.
#include "panel_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

using panel_setup::BackupPath;
using panel_setup::FileAnswer;
using panel_setup::InstallIntoPanel;
using panel_setup::PanelChoice;
using panel_setup::RestorePanel;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(PanelFiles, InstallThenRemoveGivesBackTheSameBytes) {
  TempFolder dir;
  const std::string cfg = (dir.path() / "panel.cfg").string();
  // Mixed line ends, a NUL, a byte above 127 and no final end of line: kept as they are.
  const std::string original =
      std::string("[Window Titles]\r\nWindow00=Main\n[Window00]\r\ngauge00=a!b, 0,0,1,1 \xE9") +
      std::string("\0x", 2);
  Write(cfg, original);
  ASSERT_EQ(InstallIntoPanel(cfg, PanelChoice{.bridge = true, .padio = true}), FileAnswer::Done);
  EXPECT_EQ(Read(BackupPath(cfg)), original);
  std::string installed = Read(cfg);
  EXPECT_NE(installed.find("orvant!Orvant"), std::string::npos);
  EXPECT_NE(installed.find("navbridge!GPS_In_Out"), std::string::npos);

  // A second install finds the navigator and keeps both files as they are.
  EXPECT_EQ(InstallIntoPanel(cfg, PanelChoice{}), FileAnswer::AlreadyInstalled);
  EXPECT_EQ(Read(cfg), installed);
  EXPECT_EQ(Read(BackupPath(cfg)), original);

  ASSERT_EQ(RestorePanel(cfg), FileAnswer::Done);
  EXPECT_EQ(Read(cfg), original);
  EXPECT_FALSE(Exists(BackupPath(cfg)));
  // Nothing left to restore: the file stays.
  EXPECT_EQ(RestorePanel(cfg), FileAnswer::NoBackup);
  EXPECT_EQ(Read(cfg), original);
}

TEST(PanelFiles, MissingPanelIsReportedAndNothingIsMade) {
  TempFolder dir;
  const std::string cfg = (dir.path() / "panel.cfg").string();
  EXPECT_EQ(InstallIntoPanel(cfg, PanelChoice{}), FileAnswer::CannotRead);
  EXPECT_FALSE(Exists(cfg));
  EXPECT_FALSE(Exists(BackupPath(cfg)));
}

}  // namespace

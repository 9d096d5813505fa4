#include "navdb/database_files.h"

#include <gtest/gtest.h>

#include <string>

#include "../../common/sim_folder.h"

namespace {

plat::DateTime At(int year, int month, int day, int hour, int minute) {
  plat::DateTime t{};
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  return t;
}

TEST(DatabaseExpiry, CurrentOnlyInTheSameMonthOfTheSameYear) {
  struct Row {
    plat::DateTime written, now;
    bool current;
  };
  const Row rows[] = {
      {At(2026, 3, 1, 0, 0), At(2026, 3, 31, 23, 59), true},
      {At(2026, 2, 28, 23, 59), At(2026, 3, 1, 0, 0), false},  // a minute before the month
      {At(2025, 12, 31, 23, 59), At(2026, 1, 1, 0, 1), false},  // across the year
      {At(2025, 3, 10, 12, 0), At(2026, 3, 10, 12, 0), false},  // same month, other year
      {At(2026, 4, 1, 0, 0), At(2026, 3, 31, 0, 0), false},     // written "in the future"
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WrittenThisMonth(r.written, r.now), r.current)
        << r.written.year << "-" << r.written.month << " at " << r.now.year << "-" << r.now.month;
  }
}

void WriteAll(const SimFolder& sim) {
  for (const char* name : kDatabaseFileNames) {
    sim.Write(std::string("QXD_ORVANT/") + name, "00000000\r\n");
    sim.Touch(std::string("QXD_ORVANT/") + name, 2026, 3, 2, 8, 0);
  }
}

TEST(CheckDatabaseFiles, StatesFromTheFolderAndTheFiles) {
  SimFolder sim(At(2026, 3, 15, 12, 0));
  // First run: the folder is created, the files are missing.
  EXPECT_EQ(CheckDatabaseFiles(sim.root().c_str()), kDatabaseMissing);
  EXPECT_TRUE(sim.Exists("QXD_ORVANT"));
  EXPECT_EQ(CurrentDatabasePaths().data_folder, sim.root() + "QXD_ORVANT\\");
  EXPECT_EQ(std::string(CurrentDatabasePaths().files[kAirportFile]),
            sim.root() + "QXD_ORVANT\\QXD_APT.DAT");

  WriteAll(sim);
  EXPECT_EQ(CheckDatabaseFiles(sim.root().c_str()), kDatabaseCurrent);

  // One file from last month, one minute before midnight: expired.
  sim.Touch("QXD_ORVANT/QXD_SUP.DAT", 2026, 2, 28, 23, 59);
  EXPECT_EQ(CheckDatabaseFiles(sim.root().c_str()), kDatabaseExpired);

  // A missing file earlier in the order is reported before the expired one.
  std::remove((sim.host() + "/QXD_ORVANT/QXD_VOR.DAT").c_str());
  EXPECT_EQ(CheckDatabaseFiles(sim.root().c_str()), kDatabaseMissing);
}

TEST(CheckDatabaseFiles, ANonFolderOfThatNameIsACriticalError) {
  SimFolder sim;
  sim.Write("QXD_ORVANT", "not a folder");
  EXPECT_EQ(CheckDatabaseFiles(sim.root().c_str()), kDatabaseCriticalError);
}

TEST(DatabasePaths, JoinedWithOneBackslash) {
  ASSERT_TRUE(SetDatabasePaths("C:\\FS9\\"));
  char path[plat::kMaxPath];
  ASSERT_TRUE(DataFilePath("users.dat", path, sizeof path));
  EXPECT_STREQ(path, "C:\\FS9\\QXD_ORVANT\\users.dat");
  ASSERT_TRUE(DataFilePath("\\SID_STAR\\ORV_sid_star_UU.dat", path, sizeof path));
  EXPECT_STREQ(path, "C:\\FS9\\QXD_ORVANT\\SID_STAR\\ORV_sid_star_UU.dat");
  // A root too long for the paths leaves them empty instead of cutting them.
  EXPECT_FALSE(SetDatabasePaths(std::string(300, 'x').c_str()));
  EXPECT_STREQ(CurrentDatabasePaths().data_folder, "");
}

}  // namespace

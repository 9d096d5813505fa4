/*
 * Tests the user waypoint table kept in users.dat. The fixture runs the database check, which must
 * report the database missing, before each test. Load writes users.dat under QXD_ORVANT and loads
 * the database, and Slot reads one raw "Point.k" entry back from the file. Added waypoints get
 * negative ids, -1 - slot, from the lowest free slot, and deletions write NULL. Per-kind lists are
 * sorted by ident ignoring case. A failed write leaves memory as the file is.
 */
#include "navdb/user_waypoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/database_loader.h"
#include "navdb/find.h"
#include "platform/platform.h"
#include "../../common/sim_folder.h"

namespace {

class UserWaypoints : public ::testing::Test {
 protected:
  // As on the device: the database check creates the folder and sets the paths first.
  void SetUp() override { ASSERT_EQ(CheckDatabaseFiles(sim_.root().c_str()), kDatabaseMissing); }
  // Unloading after each test means the next Load starts from an empty g_nav_db.
  void TearDown() override { UnloadDatabase(); }

  // "<missing>" marks an absent key, so the check can tell an absent key from a NULL one.
  std::string Slot(int k) {
    char value[300], key[16], file[plat::kMaxPath];
    std::snprintf(key, sizeof key, "Point.%d", k);
    DataFilePath("users.dat", file, sizeof file);
    plat::ReadProfileString("User Points", key, "<missing>", value, sizeof value, file);
    return value;
  }
  void Load(const std::string& users_dat) {
    // An empty argument writes no users.dat, so the load sees no file.
    if (!users_dat.empty()) sim_.Write("QXD_ORVANT/users.dat", users_dat);
    ASSERT_TRUE(LoadDatabase(sim_.root().c_str()));
  }

  SimFolder sim_;
};

TEST_F(UserWaypoints, NoFileGivesFreeSlotsAndTheFirstAdditionCreatesIt) {
  Load("");
  EXPECT_EQ(UserTotal(), 0);
  EXPECT_EQ(g_nav_db.users[0].type, -1);
  // Slot 0 is the lowest free slot, and its id is -1 - 0 = -1.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "HOME", 55.5, 37.25), -1);
  EXPECT_EQ(Slot(0), "Lat=[55.500000] Lon=[37.250000] ICAO_ID=[HOME] USRTYPE=[4]");
  EXPECT_EQ(Slot(1), "<missing>");
  // The new waypoint is found by ident as a SUP-kind user waypoint.
  int32_t count = 0;
  const int32_t* found = FindByIdent(kSupplemental, "HOME", &count);
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(found[0], -1);
  ASSERT_NE(UserSlot(-1), nullptr);
  EXPECT_STREQ(UserSlot(-1)->ident, "HOME");
  // 0 is not a user id, since ids start at -1.
  EXPECT_EQ(UserSlot(0), nullptr);
}

TEST_F(UserWaypoints, NullSlotsAndSlotReuse) {
  Load("[User Points]\r\n"
       "Point.7=NULL\r\n"
       "Point.8=Lat=[1.000000] Lon=[2.000000] ICAO_ID=[EIGHT] USRTYPE=[4]\r\n");
  EXPECT_EQ(g_nav_db.users[7].ident[0], '\0');
  EXPECT_STREQ(g_nav_db.users[8].ident, "EIGHT");
  EXPECT_EQ(UserTypeCount(kSupplemental), 1);
  // The next addition takes the lowest free slot.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "P0", 1, 1), -1);
  for (int k = 1; k < 5; ++k) {
    std::string ident = "P" + std::to_string(k);
    EXPECT_EQ(AddUserWaypoint(kSupplemental, ident.c_str(), 1, 1), -1 - k);
  }
  // DeleteUserWaypoint takes a slot index, so 3 removes P3, which holds id -4.
  DeleteUserWaypoint(3);
  EXPECT_EQ(Slot(3), "NULL");  // written as NULL, not removed
  // Five remain: EIGHT plus the five added, less the one deleted.
  EXPECT_EQ(UserTypeCount(kSupplemental), 5);
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "NEW", 3, 3), -4);  // slot 3 again
  int32_t count = 0;
  EXPECT_EQ(FindByIdent(kSupplemental, "P3", &count), nullptr);
  ASSERT_NE(FindByIdent(kSupplemental, "NEW", &count), nullptr);
}

TEST_F(UserWaypoints, PerTypeListsAreSortedByIdentIgnoringCase) {
  Load("");
  ASSERT_EQ(AddUserWaypoint(kSupplemental, "ZZZ", 1, 1), -1);
  ASSERT_EQ(AddUserWaypoint(kSupplemental, "AAA", 1, 1), -2);
  ASSERT_EQ(AddUserWaypoint(kVor, "mmm", 1, 1), -3);
  ASSERT_EQ(AddUserWaypoint(kVor, "BBB", 1, 1), -4);
  EXPECT_EQ(UserTypeCount(kSupplemental), 2);
  // AAA sorts before ZZZ, and the lists hold ids rather than slots.
  EXPECT_EQ(UserOfType(kSupplemental, 0), -2);  // slot 1, AAA
  EXPECT_EQ(UserOfType(kSupplemental, 1), -1);  // slot 0, ZZZ
  // Case is ignored, so BBB comes before mmm.
  EXPECT_STREQ(UserRecordOfType(kVor, 0)->ident, "BBB");
  EXPECT_STREQ(UserRecordOfType(kVor, 1)->ident, "mmm");
  // An index past the list end gives 0, as does an unknown kind.
  EXPECT_EQ(UserOfType(kSupplemental, 2), 0);
  EXPECT_EQ(UserOfType(static_cast<WaypointKind>(7), 0), 0);
  EXPECT_EQ(UserTotal(), 4);
}

TEST_F(UserWaypoints, HandEditedValues) {
  Load("[User Points]\r\n"
       "Point.0=Lat=[1.5] Lon=[2.5] ICAO_ID=[LONGNAME] USRTYPE=[4]\r\n"
       "Point.1=Lat=[1.5] Lon=[2.5] USRTYPE=[4]\r\n"   // no ident: free for the lists
       "Point.2=Lat=[100] Lon=[2.5] ICAO_ID=[OFF] USRTYPE=[4]\r\n"
       "Point.3=\r\n"
       "Point.4=garbage\r\n");
  EXPECT_STREQ(g_nav_db.users[0].ident, "LONGN");  // cut to five characters
  EXPECT_EQ(g_nav_db.users[1].ident[0], '\0');
  EXPECT_EQ(g_nav_db.users[1].type, 4);            // keeps its type
  EXPECT_EQ(g_nav_db.users[2].ident[0], '\0');     // off the globe: free
  // An empty value leaves the slot with type -1.
  EXPECT_EQ(g_nav_db.users[3].type, -1);
  EXPECT_EQ(g_nav_db.users[4].ident[0], '\0');
  EXPECT_EQ(UserTypeCount(kSupplemental), 1);
  // Slot 1 has no ident, so it is free and its id is -2.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "NEXT", 0, 0), -2);  // slot 1 is free
}

TEST_F(UserWaypoints, ASlotWithAPositionOffTheGlobeIsNeverOverwritten) {
  const std::string off = "Lat=[100] Lon=[2.5] ICAO_ID=[OFF] USRTYPE=[4]";
  Load("[User Points]\r\nPoint.0=" + off + "\r\nPoint.2=NULL\r\n");
  // The off-globe slot gets an empty ident, so it is not counted.
  EXPECT_EQ(UserTotal(), 0);
  // Slot 0 is skipped even though its ident is empty; the first addition takes slot 1.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "ONE", 1, 1), -2);  // slot 0 is held, slot 1 is free
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "TWO", 1, 1), -3);
  EXPECT_EQ(Slot(0), off);
  // With every other slot taken the table is full; slot 0 still holds the pilot's text.
  for (int k = 3; k < kUserSlots; ++k) {
    ASSERT_EQ(AddUserWaypoint(kSupplemental, ("U" + std::to_string(k)).c_str(), 1, 1), -1 - k);
  }
  UserChange change = kUserChangeDone;
  // A full table returns 0 and reports kUserTableFull through the optional out-parameter.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "MORE", 1, 1, &change), 0);
  EXPECT_EQ(change, kUserTableFull);
  EXPECT_EQ(Slot(0), off);
}

TEST_F(UserWaypoints, AFileThatCannotBeWrittenLeavesMemoryAsTheFileIs) {
  Load("[User Points]\r\nPoint.0=Lat=[1.000000] Lon=[2.000000] ICAO_ID=[KEEP] USRTYPE=[4]\r\n");
  // users.dat replaced by a folder of that name: every write of it fails, even for root.
  const std::string kept = sim_.Read("QXD_ORVANT/users.dat");
  // A directory under the same name makes every write of the file fail.
  std::filesystem::remove(sim_.host() + "/QXD_ORVANT/users.dat");
  std::filesystem::create_directory(sim_.host() + "/QXD_ORVANT/users.dat");

  UserChange change = kUserChangeDone;
  // The failed write returns 0, and slot 1 stays empty in memory.
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "NEW", 3, 3, &change), 0);
  EXPECT_EQ(change, kUserFileNotWritten);
  EXPECT_EQ(g_nav_db.users[1].ident[0], '\0');
  EXPECT_EQ(UserTotal(), 1);
  int32_t count = 0;
  EXPECT_EQ(FindByIdent(kSupplemental, "NEW", &count), nullptr);

  // Deletion reports its outcome directly.
  EXPECT_EQ(DeleteUserWaypoint(0), kUserFileNotWritten);
  EXPECT_STREQ(g_nav_db.users[0].ident, "KEEP");
  EXPECT_EQ(UserTotal(), 1);
  EXPECT_NE(FindByIdent(kSupplemental, "KEEP", &count), nullptr);

  // Writable again: the same changes go through, and a reload gives what memory held.
  std::filesystem::remove(sim_.host() + "/QXD_ORVANT/users.dat");
  sim_.Write("QXD_ORVANT/users.dat", kept);
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "NEW", 3, 3, &change), -2);
  EXPECT_EQ(change, kUserChangeDone);
  EXPECT_EQ(DeleteUserWaypoint(0), kUserChangeDone);
  // Deleting slot 0 again, now empty, is refused.
  EXPECT_EQ(DeleteUserWaypoint(0), kUserChangeRefused);
  // Reloading from the file shows it holds what memory held.
  Load("");
  EXPECT_EQ(g_nav_db.users[0].ident[0], '\0');
  EXPECT_STREQ(g_nav_db.users[1].ident, "NEW");
  EXPECT_EQ(UserTotal(), 1);
}

// A read-only users.dat is refused as the Windows profile functions refuse it: nothing is added,
// the file and its mode stay.
TEST_F(UserWaypoints, AReadOnlyFileIsNotReplaced) {
  namespace fs = std::filesystem;
  Load("[User Points]\r\nPoint.0=Lat=[1.000000] Lon=[2.000000] ICAO_ID=[KEEP] USRTYPE=[4]\r\n");
  const fs::path file = sim_.host() + "/QXD_ORVANT/users.dat";
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // All write bits are removed from the file.
  fs::permissions(file, read_only);
  const std::string kept = sim_.Read("QXD_ORVANT/users.dat");
  UserChange change = kUserChangeDone;
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "NEW", 3, 3, &change), 0);
  EXPECT_EQ(change, kUserFileNotWritten);
  EXPECT_EQ(sim_.Read("QXD_ORVANT/users.dat"), kept);
  EXPECT_EQ(fs::status(file).permissions(), read_only);
  // Owner write permission is given back before the test ends.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(UserWaypoints, AFullTableRefusesAndChangesNothing) {
  Load("");
  for (int k = 0; k < kUserSlots; ++k) {
    ASSERT_EQ(AddUserWaypoint(kSupplemental, ("U" + std::to_string(k)).c_str(), 1, 1), -1 - k);
  }
  EXPECT_EQ(AddUserWaypoint(kSupplemental, "MORE", 1, 1), 0);
  EXPECT_EQ(UserTotal(), kUserSlots);
  // An unknown kind is refused with 0.
  EXPECT_EQ(AddUserWaypoint(static_cast<WaypointKind>(9), "BAD", 1, 1), 0);
  // Slot indices outside 0 to kUserSlots-1 leave the total unchanged.
  DeleteUserWaypoint(-1);
  DeleteUserWaypoint(kUserSlots);
  EXPECT_EQ(UserTotal(), kUserSlots);
}

}  // namespace

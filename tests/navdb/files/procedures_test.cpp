/*
 * Exercises the SID and STAR reader against text files written into a temporary sim folder, under
 * a file named by the first two letters of the airport ident. LoadProcedureNames fills the
 * airport's sorted SID and STAR name lists. SelectSid then replaces the SID list with that
 * procedure's runways, and LoadSidPoints or LoadStarPoints replace a list with point names while
 * filling the point arrays read through SidPoint and StarPoint. The fixture sets up one airport
 * with a single runway numbered 9 and 27, computes its geometry before each test, and frees both
 * name lists afterwards.
 */
#include "navdb/procedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/runway_geometry.h"
#include "../../common/sim_folder.h"

namespace {

// A null list reads as empty, which is how a list that was never filled compares.
std::vector<std::string> Names(const NameList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list && i < list->count; ++i) out.emplace_back(list->items[i]);
  return out;
}

class Procedures : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points the database paths at this test's sim root, so the procedure file is looked up there.
    ASSERT_TRUE(SetDatabasePaths(sim_.root().c_str()));
    std::snprintf(airport_.ident, sizeof airport_.ident, "UUXX");
    airport_.lat = 55.0;
    airport_.lon = 37.0;
    runway_.length = 3000;
    runway_.heading = 90;
    runway_.primary_number = 9;
    runway_.primary_designator = 0;
    runway_.secondary_number = 27;
    runway_.secondary_designator = 0;
    // The runway centre and the airport position are both 55, 37; the STAR test reads the far end
    // computed here.
    ComputeRunwayGeometry(55.0, 37.0, 55.0, 37.0, &runway_);
    airport_.runways = &runway_;
    airport_.runway_count = 1;
  }
  void TearDown() override {
    FreeNameList(airport_.sid_names);
    FreeNameList(airport_.star_names);
  }
  void WriteFile(const std::string& text) {
    sim_.Write("QXD_ORVANT/SID_STAR/ORV_sid_star_UU.dat", text);
  }

  SimFolder sim_;
  AirportRecord airport_{};
  RunwayRecord runway_{};
};

// B1 appears twice, once for 9L and once for 27, so its runways merge; SID_000 holds a point
// without Lon and a six-letter name; STARS claims four sections but STAR_001 is absent; lines end
// in CR LF.
const char* kFile =
    "[UUXX_SIDS]\r\nCount=3\r\n"
    "[UUXX_SID_000]\r\nId=B1\r\nRNW=9L\r\n"
    "Point00=Name=[ALPHA] Lat=[55.1] Lon=[37.1]\r\n"
    "Point01=Name=[BRAVOX] Lat=[55.2] Lon=[37.2]\r\n"
    "Point02=Name=[BROKEN] Lat=[55.3]\r\n"
    "Point03=Name=[CHARL] Lat=[55.4] Lon=[37.4]\r\n"
    "[UUXX_SID_001]\r\nId=A10\r\nRNW=27\r\n"
    "[UUXX_SID_002]\r\nId=B1\r\nRNW=27\r\n"
    "Point00=Name=[OTHER] Lat=[1] Lon=[1]\r\n"
    "[UUXX_STARS]\r\nCount=4\r\n"
    "[UUXX_STAR_000]\r\nId=S1\r\nRNW=27\r\n"
    "Point00=Name=[IN1] Lat=[54.9] Lon=[36.5]\r\n"
    "Point01=Name=[IN2] Lat=[54.95] Lon=[36.8]\r\n"
    "[UUXX_STAR_002]\r\nId=S2\r\nRNW=09\r\n"
    "Point00=Name=[IN3] Lat=[54.9] Lon=[36.5]\r\n"
    "[UUXX_STAR_003]\r\nId=A2\r\nRNW=27\r\n";

TEST_F(Procedures, FilePathFromTheIdentPrefix) {
  char path[plat::kMaxPath];
  ASSERT_TRUE(ProcedureFilePath(&airport_, path, sizeof path));
  // The path is the sim root, then backslash-separated folders, then a file named by the region
  // "UU".
  EXPECT_EQ(std::string(path), sim_.root() + "QXD_ORVANT\\SID_STAR\\ORV_sid_star_UU.dat");
  AirportRecord one{};
  one.ident[0] = 'K';
  // An ident of one letter gives no path.
  EXPECT_FALSE(ProcedureFilePath(&one, path, sizeof path));
}

TEST_F(Procedures, NamesRunwaysAndPoints) {
  WriteFile(kFile);
  LoadProcedureNames(&airport_);
  EXPECT_EQ(Names(airport_.sid_names), (std::vector<std::string>{"A10", "B1"}));
  // STAR_001 is missing below Count: skipped.
  EXPECT_EQ(Names(airport_.star_names), (std::vector<std::string>{"A2", "S1", "S2"}));

  SelectSid(&airport_, "B1");
  // Both B1 sections contribute, each runway prefixed RW and sorted as text, so "RW27" comes
  // before "RW9L".
  EXPECT_EQ(Names(airport_.sid_names), (std::vector<std::string>{"RW27", "RW9L"}));

  LoadSidPoints(&airport_, "B1", "9L");
  // The point without a longitude is left out; the long name is listed whole.
  EXPECT_EQ(Names(airport_.sid_names), (std::vector<std::string>{"ALPHA", "BRAVOX", "CHARL"}));
  ASSERT_EQ(SidPointCount(), 3);
  // The point's ident keeps five characters, while the name list holds "BRAVOX" whole.
  EXPECT_STREQ(SidPoint(1)->ident, "BRAVO");
  EXPECT_DOUBLE_EQ(SidPoint(2)->lat, 55.4);
  // An index past the count yields nullptr.
  EXPECT_EQ(SidPoint(3), nullptr);

  ResetProcedureNames(&airport_);
  EXPECT_EQ(Names(airport_.sid_names), (std::vector<std::string>{"A10", "B1"}));
}

TEST_F(Procedures, StarEndsAtTheRunwayThreshold) {
  WriteFile(kFile);
  LoadStarPoints(&airport_, "S1", "27");
  EXPECT_EQ(Names(airport_.star_names), (std::vector<std::string>{"IN1", "IN2"}));
  // Two file points plus the runway point make three.
  ASSERT_EQ(StarPointCount(), 3);
  const Waypoint* rw = StarPoint(2);
  EXPECT_STREQ(rw->ident, "RW27");
  EXPECT_DOUBLE_EQ(rw->lat, runway_.far_lat);  // 27 is the secondary direction
  EXPECT_DOUBLE_EQ(rw->lon, runway_.far_lon);

  // "09" names no runway direction ("9" would): no runway point.
  LoadStarPoints(&airport_, "S2", "09");
  EXPECT_EQ(Names(airport_.star_names), std::vector<std::string>{"IN3"});
  EXPECT_EQ(StarPointCount(), 1);
}

TEST_F(Procedures, SortOrderAndMissingFile) {
  WriteFile("[UUXX_SIDS]\r\nCount=3\r\n"
            "[UUXX_SID_000]\r\nId=B1\r\n[UUXX_SID_001]\r\nId=A10\r\n[UUXX_SID_002]\r\nId=A2\r\n");
  LoadProcedureNames(&airport_);
  // Plain character order puts "A10" before "A2".
  EXPECT_EQ(Names(airport_.sid_names), (std::vector<std::string>{"A10", "A2", "B1"}));
  EXPECT_EQ(Names(airport_.star_names), std::vector<std::string>{});
  SelectSid(&airport_, "A2");
  // A SID with no RNW line lists a single runway, "RWNULL".
  EXPECT_EQ(Names(airport_.sid_names), std::vector<std::string>{"RWNULL"});

  AirportRecord other{};
  std::snprintf(other.ident, sizeof other.ident, "KBOS");
  // KBOS maps to a file that was never written, so both lists come back empty; they are freed here
  // because the fixture frees only airport_'s lists.
  LoadProcedureNames(&other);
  EXPECT_EQ(Names(other.sid_names), std::vector<std::string>{});
  EXPECT_EQ(Names(other.star_names), std::vector<std::string>{});
  FreeNameList(other.sid_names);
  FreeNameList(other.star_names);
}

TEST_F(Procedures, CountsAndPointListsBeyondTheLimits) {
  std::string text = "[UUXX_SIDS]\r\nCount=999999999\r\n[UUXX_SID_000]\r\nId=LONG\r\nRNW=27\r\n";
  for (int k = 0; k < 60; ++k) {
    char line[80];
    std::snprintf(line, sizeof line, "Point%02d=Name=[P%d] Lat=[1] Lon=[1]\r\n", k, k);
    text += line;
  }
  text += "[UUXX_STARS]\r\nCount=1\r\n[UUXX_STAR_000]\r\nId=LONG\r\nRNW=27\r\n";
  for (int k = 0; k < 60; ++k) {
    char line[80];
    std::snprintf(line, sizeof line, "Point%02d=Name=[P%d] Lat=[1] Lon=[1]\r\n", k, k);
    text += line;
  }
  WriteFile(text);
  LoadProcedureNames(&airport_);
  // A Count far above the sections present still yields only the one section found.
  EXPECT_EQ(Names(airport_.sid_names), std::vector<std::string>{"LONG"});
  LoadSidPoints(&airport_, "LONG", "27");
  // Sixty points are capped at kProcedurePointMax in both the point array and the name list.
  EXPECT_EQ(SidPointCount(), kProcedurePointMax);
  EXPECT_EQ(airport_.sid_names->count, kProcedurePointMax);
  LoadStarPoints(&airport_, "LONG", "27");
  ASSERT_EQ(StarPointCount(), kProcedurePointMax);
  // The STAR keeps one slot for the runway point, so its name list holds one fewer and the last
  // point is RW27.
  EXPECT_EQ(airport_.star_names->count, kProcedurePointMax - 1);
  EXPECT_STREQ(StarPoint(kProcedurePointMax - 1)->ident, "RW27");
}

}  // namespace

// The SUP page's user waypoint creation through the dispatcher, with users.dat in a real folder:
// present position, latitude and longitude, reference radial and distance, the full store, and
// who is told of a creation.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/sim_folder.h"
#include "display/text_helpers.h"
#include "navdb/database_files.h"
#include "navdb/find.h"
#include "navdb/user_waypoints.h"
#include "pages/page_fixture.h"
#include "pages/waypoints/sup_page.h"
#include "pages/waypoints/user_store_edit.h"
#include "runtime/cursor_check.h"

namespace guidance_test {
namespace {

const std::string kDeg(1, static_cast<char>(176));

int g_fpl_created = 0;
int CountingFplPage(int code) {
  // Told once the waypoint is there to be read.
  if (code == kEventUserWaypointCreated && SupPageCurrent() != nullptr) ++g_fpl_created;
  return kPageDone;
}

class SupPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    folder_ = sim_root_.host();
    std::filesystem::create_directory(folder_ + "/QXD_ORVANT");
    ASSERT_TRUE(SetDatabasePaths(sim_root_.root().c_str()));
    ASSERT_TRUE(LoadUserWaypoints());
    kSupPageGroup.handler(kEventInitialise);
    SelectRightGroup(kRightSup, 0);
    Dispatch(kEventTick);
    g_fpl_created = 0;
  }
  void TearDown() override {
    PageTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::string UsersDat() const {
    std::ifstream in(folder_ + "/QXD_ORVANT/users.dat", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string RightRow(int row) {
    char text[32];
    ReadText(row, 12, 22, text);
    return text;
  }
  static std::string Centre() {
    char text[32];
    ReadText(6, 6, 16, text);
    return text;
  }
  // Turns the right inner knob forward n times.
  static void Inner(int n) {
    for (int i = 0; i < n; ++i) Dispatch(n > 0 ? kKeyRightInnerForward : kKeyRightInnerBack);
  }
  // CRSR, then the ident typed character by character with the inner and outer knobs; the
  // cursor ends on the character after the ident.
  static void TypeIdent(const char* ident) {
    Dispatch(kKeyRightCursor);
    for (int col = 13; ident[col - 13] != '\0'; ++col) {
      // The field may already hold the character, completed from an earlier one.
      for (int i = 0; i < 40 && GetChar(0, col) != static_cast<uint8_t>(ident[col - 13]); ++i)
        Dispatch(kKeyRightInnerForward);
      Dispatch(kKeyRightOuterForward);
    }
  }
  // A position row dialled from its template: the cell values in order (hemisphere letters as
  // themselves, digits and pairs as numbers).
  static void Dial(std::initializer_list<int> values, bool hemisphere_first) {
    bool first = true;
    for (int v : values) {
      if (first && hemisphere_first) {
        // 'N'/'W' is one step from '-', 'S'/'E' two.
        Inner(v == 'N' || v == 'W' ? 1 : 2);
      } else {
        Inner(v + 1);  // '-' (or "--") becomes the lowest value, then v steps up
      }
      first = false;
      Dispatch(kKeyRightOuterForward);
    }
  }
  SimRoot sim_root_{"sup_page_"};
  std::string folder_;
};

TEST_F(SupPageTest, PresentPositionCreationOnAnEmptyList) {
  // A blank ident does not reach the creation rows.
  Dispatch(kKeyRightCursor);
  Dispatch(kKeyRightOuterForward);
  EXPECT_EQ(kSupPageGroup.handler(kSupBusyQuery), 0);
  Dispatch(kKeyRightCursor);
  SelectRightGroup(kRightNav, 0);
  SelectRightGroup(kRightSup, 0);
  kSupPageGroup.handler(kEventBroughtIntoView);
  EXPECT_EQ(Centre(), "NO SUP WPTS");
  Fly(55.25, 37.75, 90);
  TypeIdent("HOME");
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(0), " HOME      ");
  EXPECT_EQ(RightRow(2), "CREATE NEW ");
  EXPECT_EQ(GetAttr(0, 17), kAttrInverse);  // the cursor after the ident
  Dispatch(kKeyRightOuterForward);
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(4), "USER POS?  ");
  EXPECT_EQ(GetAttr(4, 12), kAttrInverse);
  EXPECT_EQ(kSupPageGroup.handler(kSupBusyQuery), 1);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kEventTick);
  EXPECT_EQ(GetAttr(5, 22), kAttrInverse);
  EXPECT_EQ(GetAttr(4, 12), 0u);
  Dispatch(kKeyEnt);
  ASSERT_NE(SupPageCurrent(), nullptr);
  EXPECT_STREQ(SupPageCurrent()->ident, "HOME");
  EXPECT_EQ(kSupPageGroup.handler(kSupBusyQuery), 0);
  EXPECT_EQ(g_sup_page_mask, static_cast<uint32_t>(kKeyPullScan | kKeyRightCursor));
  EXPECT_NE(UsersDat().find("Point.0=Lat=[55.250000] Lon=[37.750000] ICAO_ID=[HOME] USRTYPE=[4]"),
            std::string::npos)
      << UsersDat();
  EXPECT_EQ(g_fpl_created, 0);
}

TEST_F(SupPageTest, LatitudeAndLongitudeRoundTrip) {
  struct Case {
    int ns, lat_tens, lat_units, lat_min_tens, lat_min_units, lat_h_tens, lat_h_units;
    int ew, lon_pair, lon_units, lon_min_tens, lon_min_units, lon_h_tens, lon_h_units;
    const char* lat_row;
    double lat, lon;
  };
  const Case cases[] = {
      {'N', 5, 5, 4, 5, 5, 0, 'E', 3, 7, 3, 0, 0, 0, "N 55", 55 + 45.5 / 60, 37.5},
      // South and west: the joined angle negated, not joined from negative degrees.
      {'S', 3, 3, 3, 0, 0, 0, 'W', 12, 0, 0, 1, 0, 0, "S 33", -33.5, -(120 + 1.0 / 60)},
  };
  int n = 0;
  for (const Case& c : cases) {
    char ident[8];
    std::snprintf(ident, sizeof ident, "P%d", n++);
    TypeIdent(ident);
    Dispatch(kKeyRightOuterForward);  // USER POS?
    Dispatch(kKeyEnt);
    Dispatch(kEventTick);
    EXPECT_EQ(Centre(), "ENT LAT/LON");
    EXPECT_EQ(RightRow(1), "REF:  -----");
    EXPECT_EQ(RightRow(2), "RAD: ---.-" + kDeg);
    EXPECT_EQ(RightRow(3), "DIS:---.-NM");
    EXPECT_EQ(RightRow(4), "- --" + kDeg + "--.--'");
    EXPECT_EQ(RightRow(5), "----" + kDeg + "--.--'");
    Dial({c.ns, c.lat_tens, c.lat_units, c.lat_min_tens, c.lat_min_units, c.lat_h_tens, c.lat_h_units}, true);
    Dispatch(kKeyEnt);  // row 4 complete: on to row 5
    Dial({c.ew, c.lon_pair, c.lon_units, c.lon_min_tens, c.lon_min_units, c.lon_h_tens, c.lon_h_units}, true);
    Dispatch(kEventTick);
    EXPECT_EQ(RightRow(4).substr(0, 4), c.lat_row);
    Dispatch(kKeyEnt);
    const PointRecord* p = SupPageCurrent();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->ident, ident);
    // Within the hundredth of a minute that the join may add so the display gives it back.
    EXPECT_NEAR(p->lat, c.lat, 1.0 / 6000 + 1e-9);
    EXPECT_NEAR(p->lon, c.lon, 1.0 / 6000 + 1e-9);
    // Shown again as the same degrees, minutes and hundredths.
    DegreesMinutes back = SplitDegrees(std::fabs(p->lat));
    EXPECT_EQ(back.degrees, c.lat_tens * 10 + c.lat_units);
    EXPECT_EQ(back.minutes, c.lat_min_tens * 10 + c.lat_min_units);
    EXPECT_EQ(back.hundredths, c.lat_h_tens * 10 + c.lat_h_units);
  }
}

// The destination on a sphere, typed from the great-circle formulas.
void Destination(double lat, double lon, double km, double bearing, double* lat2, double* lon2) {
  const double r = kPi / 180, d = km / 6370.1448204, t = bearing * r, p1 = lat * r;
  double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(t));
  double l2 = lon * r + std::atan2(std::sin(t) * std::sin(d) * std::cos(p1),
                                   std::cos(d) - std::sin(p1) * std::sin(p2));
  *lat2 = p2 / r;
  *lon2 = l2 / r;
}

TEST_F(SupPageTest, ReferenceRadialAndDistance) {
  Fly(55.0, 37.5, 90);
  TypeIdent("RAD");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);             // the form, row 4
  Dispatch(kKeyRightOuterBack);  // row 3
  Dispatch(kKeyRightOuterBack);  // row 2
  Dispatch(kKeyRightOuterBack);  // row 1
  Inner(2);                      // "B", completed to BBB (55.0 N 38.0 E)
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(1), "REF:  BBB  ");
  Dispatch(kKeyEnt);  // the reference's page over the form
  EXPECT_EQ(kSupPageGroup.handler(kSupBusyQuery), 1);
  Dispatch(kKeyEnt);  // back to the form, row 2
  Inner(10);          // the tens pair: "--" -> 00 -> 09
  Dispatch(kKeyRightOuterForward);
  Inner(1);  // units 0; the tenths stay "-"
  Dispatch(kKeyEnt);
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(2), "RAD: 090.0" + kDeg);
  EXPECT_EQ(GetAttr(3, 16), kAttrInverse);  // row 3 selected
  Dial({0, 1, 0}, false);                   // 010.- NM
  Dispatch(kKeyEnt);
  const PointRecord* p = SupPageCurrent();
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->ident, "RAD");
  double lat = 0, lon = 0;
  Destination(55.0, 38.0, 10 * 1.852, 90.0, &lat, &lon);
  EXPECT_NEAR(p->lat, lat, 1e-6);
  EXPECT_NEAR(p->lon, lon, 1e-6);
}

TEST_F(SupPageTest, SameIdentTwiceThenTheFullStoreRefusesAndKeepsTheFile) {
  TypeIdent("TWIN");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  ASSERT_NE(SupPageCurrent(), nullptr);
  // The same ident handed over again (typed, it would show the first one).
  ASSERT_EQ(SupStartCreation("TWIN", kLeftDirectTo), kSupStartDone);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  int32_t count = 0;
  ASSERT_NE(FindByIdent(kSupplemental, "TWIN", &count), nullptr);
  EXPECT_EQ(count, 2);  // both, so the second is offered among the duplicates
  int32_t local = 0;
  for (int k = 2; k < kUserStoreCapacity; ++k) {
    char ident[8];
    std::snprintf(ident, sizeof ident, "U%03d", k);
    ASSERT_EQ(CreateUserWaypoint(kSupplemental, ident, 50, 10, &local), kUserEditDone);
  }
  std::string before = UsersDat();
  TypeIdent("LAST");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  EXPECT_EQ(Centre(), "USR DB FULL");
  EXPECT_EQ(UserTotal(), kUserStoreCapacity);
  EXPECT_EQ(UsersDat(), before);
  EXPECT_NE(before.find("Point.249=Lat=[50.000000] Lon=[10.000000] ICAO_ID=[U249]"), std::string::npos);
}

TEST_F(SupPageTest, ACreationThatCannotBeWrittenSaysSoAndLosesNothing) {
  TypeIdent("KEEP");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  ASSERT_EQ(UserTotal(), 1);
  // users.dat replaced by a folder of that name: every write of it fails, as in a read-only
  // folder (and also for root, whom file modes do not stop).
  const std::string users = UsersDat();
  const std::string path = folder_ + "/QXD_ORVANT/users.dat";
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  TypeIdent("NEW");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  EXPECT_EQ(Centre(), "NOT WRITTEN");
  // Memory as the file is: no NEW, KEEP still there; the page still offers the creation.
  int32_t count = 0;
  EXPECT_EQ(FindByIdent(kSupplemental, "NEW", &count), nullptr);
  EXPECT_NE(FindByIdent(kSupplemental, "KEEP", &count), nullptr);
  EXPECT_EQ(UserTotal(), 1);
  EXPECT_EQ(kSupPageGroup.handler(kSupBusyQuery), 1);
  // Writable again: a reload gives the same table, and ENT now creates it in slot 1.
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << users;
  ASSERT_TRUE(LoadUserWaypoints());
  EXPECT_EQ(UserTotal(), 1);
  Dispatch(kKeyEnt);
  EXPECT_EQ(UserTotal(), 2);
  EXPECT_NE(UsersDat().find("Point.1=Lat="), std::string::npos);
  EXPECT_NE(UsersDat().find("ICAO_ID=[NEW]"), std::string::npos);
}

TEST_F(SupPageTest, OnlyThePageThatHandedTheIdentOverIsToldOfTheCreation) {
  SelectLeftGroup(kLeftFpl, 0);
  int i = LeftGroupIndex(kLeftFpl);
  ASSERT_GE(i, 0);
  g_left_groups[i].handler = CountingFplPage;
  // Made on the SUP page itself while the FPL page shows: the FPL page is not told (it would
  // take the waypoint into whatever line its cursor last stood on).
  TypeIdent("OWN");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  ASSERT_NE(SupPageCurrent(), nullptr);
  EXPECT_EQ(g_fpl_created, 0);
  // Handed over by the FPL page: told once.
  ASSERT_EQ(SupStartCreation("NEW", kLeftFpl), kSupStartDone);
  EXPECT_EQ(SupStartCreation("NEW", kLeftFpl), kSupStartBusy);
  Dispatch(kKeyRightOuterForward);  // PRES POS?
  Dispatch(kKeyEnt);
  EXPECT_EQ(g_fpl_created, 1);
  // Handed over, but the FPL page is no longer on view when the waypoint is made.
  ASSERT_EQ(SupStartCreation("NEXT", kLeftFpl), kSupStartDone);
  SelectLeftGroup(kLeftCal, 0);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  EXPECT_NE(FindByIdent(kSupplemental, "NEXT", &i), nullptr);
  EXPECT_EQ(g_fpl_created, 1);
  // An existing ident shows that waypoint, not CREATE NEW: no copy can be made of it.
  TypeIdent("OWN");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);
  EXPECT_EQ(UserTotal(), 3);
  // The database goes with the power: the page lets go of its waypoint.
  kSupPageGroup.handler(kEventPowerOff);
  EXPECT_EQ(SupPageCurrent(), nullptr);
}

}  // namespace
}  // namespace guidance_test

namespace guidance_test {
namespace {

// The navigator's own cursor check and the reference preview agree: the preview covers the
// "CRSR" mark while the outer knob stays the page's, and that is not a cursor out of step; a
// mark lost anywhere else still is.
TEST_F(SupPageTest, CursorCheckAcceptsTheReferencePreviewButNotALostMark) {
  TypeIdent("RAD");
  Dispatch(kKeyRightOuterForward);
  Dispatch(kKeyEnt);  // the form, row 4
  for (int i = 0; i < 3; ++i) Dispatch(kKeyRightOuterBack);
  Inner(2);  // the reference BBB
  Dispatch(kEventTick);
  const uint32_t before = CursorDesyncs();
  CheckCursorMarks();
  EXPECT_EQ(CursorDesyncs(), before);  // the form shows "CRSR"
  Dispatch(kKeyEnt);                   // the reference's page over the form
  ASSERT_TRUE(SupPreviewShown());
  ASSERT_NE(Label(), "CRSR ");
  ASSERT_NE(g_sup_page_mask & kKeyRightOuterForward, 0u);
  CheckCursorMarks();
  EXPECT_EQ(CursorDesyncs(), before);
  Dispatch(kKeyRightOuterForward);  // does nothing under the preview
  CheckCursorMarks();
  EXPECT_EQ(CursorDesyncs(), before);
  Dispatch(kKeyEnt);  // back to the form
  ASSERT_FALSE(SupPreviewShown());
  PutText(6, 18, 0, "SUP  ");  // the mark gone while the knob is still the page's
  CheckCursorMarks();
  EXPECT_EQ(CursorDesyncs(), before + 1);
}

// PULL SCAN on, cursor off: the inner knob walks the database's supplemental waypoints, then the
// user waypoints of the SUP kind, and stops at both ends, as the other waypoint pages browse.
TEST_F(SupPageTest, PullScanBrowsesDatabaseThenUserWaypointsAndStopsAtTheEnds) {
  small_db::Fill({}, {}, {}, {{"AAA", 55.0, 37.0}}, {{"SPA", 55.1, 37.1}, {"SPB", 55.2, 37.2}});
  BuildIndexes();
  ASSERT_TRUE(LoadUserWaypoints());
  int32_t local = 0;
  ASSERT_EQ(CreateUserWaypoint(kSupplemental, "USR", 55.3, 37.3, &local), kUserEditDone);
  kSupPageGroup.handler(kEventInitialise);
  SelectRightGroup(kRightSup, 0);
  Dispatch(kEventTick);
  ASSERT_EQ(RightRow(0), " SPA       ");
  Dispatch(kKeyPullScan);
  ASSERT_TRUE(PullScanOn());
  struct Step {
    int32_t key;
    const char* row0;
  } steps[] = {
      {kKeyRightInnerForward, " SPB       "}, {kKeyRightInnerForward, " USR       "},
      {kKeyRightInnerForward, " USR       "},  // the last: nothing further
      {kKeyRightInnerBack, " SPB       "},    {kKeyRightInnerBack, " SPA       "},
      {kKeyRightInnerBack, " SPA       "},     // index 0: no nearest list in front
  };
  for (const Step& s : steps) {
    Dispatch(s.key);
    Dispatch(kEventTick);
    EXPECT_EQ(RightRow(0), s.row0);
    EXPECT_EQ(Label(), "SUP  ");
  }
  // Scan off: the inner knob is no longer the page's.
  Dispatch(kKeyPullScan);
  EXPECT_EQ(g_sup_page_mask & kRightInnerKnob, 0u);
}

}  // namespace
}  // namespace guidance_test

// The NDB, VOR and INT pages through the dispatcher over a small database: the ordinary and
// nearest forms row by row, ident entry with completion and cursor stops, the duplicate list
// nearest first, browsing through NR 1-9 in front of the database order, PULL SCAN during
// entry, and the empty kind.
#include <string>
#include <vector>

#include "navdb/nearest.h"
#include "pages/page_fixture.h"
#include "pages/setup/set_pages.h"
#include "pages/waypoints/navaid_pages.h"
#include "pages/waypoints/waypoint_page.h"
#include "runtime/control_capture.h"
#include "runtime/cursor_check.h"

namespace guidance_test {
namespace {

constexpr char kDeg = static_cast<char>(kCharDegree);


// The aircraft flies east at 55.0 N 37.5 E (PageTest).
class WaypointPagesTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    small_db::Fill(
        {{"ABC", 55.5, 37.5, 375000},  // due north 30 NM: NR 1
         {"DUP", 56.5, 37.5, 300000},
         {"DUP", 58.0, 37.5, 400000},
         {"DUP", 55.0, 37.6, 500000},
         {"KAB", 54.0, 30.0, 350500},
         {"KZ", 54.0, 31.0, 200000}},
        {{"MOS", 55.0, 38.0, 113050000}, {"ZZZ", -33.5, -70.25, 116000000}}, {},
        {{"AB", 50.0, 30.0}, {"ABCDE", 51.0, 30.0}, {"SOUTH", -33.5, -70.75}}, {});
    std::strcpy(g_nav_db.ndbs[0].name, "ALPHA BRAVO");
    VorRecord& mos = g_nav_db.vors[0];
    std::strcpy(mos.name, "SHEREMETYEVOAB");  // 14 characters
    mos.type = kVorClassHigh;
    mos.has_dme = 1;
    mos.variation = -10.4;
    BuildIndexes();
    ResetNearestThrottle();
    RefreshNearest(55.0, 37.5, 0.0);
    for (const PageGroup* g : {&kNdbPageGroup, &kVorPageGroup, &kIntPageGroup}) g->handler(kEventInitialise);
  }
  void Show(int32_t type) {
    SelectRightGroup(static_cast<RightGroup>(type), 0);
    Dispatch(kEventTick);
  }
  void Scan(bool on) {
    if ((PullScanState() != 0) != on) Dispatch(kKeyPullScan);
    Dispatch(kEventTick);
  }
  void Key(int code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Dispatch(code);
      Dispatch(kEventTick);
    }
  }
  // Local index i of the page's kind (count records), cursor off, scan off: forward to the last
  // index from anywhere, then back.
  void GoTo(int count, int i) {
    Scan(true);
    Key(kKeyRightInnerForward, 30);
    Key(kKeyRightInnerBack, count - 1 - i);
    Scan(false);
  }
  std::string Rows() {
    std::string s;
    for (int r = 0; r < 6; ++r) s += RightRow(r) + "|";
    return s + Label();
  }
};

TEST_F(WaypointPagesTest, OrdinaryFormsRowByRow) {
  struct Case {
    const char* what;
    int32_t page;
    int count, index;
    const char* rows;
  };
  const Case cases[] = {
      {"NDB 375 kHz, right-aligned", kRightNdb, 6, 0,
       " ABC       |ALPHA BRAVO|           |FREQ    375|N 55@30.00'|E037@30.00'|NDB  "},
      {"NDB 350.5 kHz keeps its tenth", kRightNdb, 6, 4,
       " KAB       |           |           |FREQ  350.5|N 54@00.00'|E030@00.00'|NDB  "},
      {"VOR 113.05, 10 W, 14-character name, class H, DME", kRightVor, 2, 0,
       " MOS D     |SHEREMETYEV|OAB       H|113.05 10@W|N 55@00.00'|E038@00.00'|VOR  "},
      {"VOR south and west: degrees without their sign", kRightVor, 2, 1,
       " ZZZ       |           |          U|116.00  0@E|S 33@30.00'|W070@15.00'|VOR  "},
      {"INT rows 1-3 are dashes", kRightInt, 3, 2,
       " SOUTH     |REF:  -----|RAD: ---.-@|DIS:---.-NM|S 33@30.00'|W070@45.00'|INT  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.page);
    GoTo(c.count, c.index);
    EXPECT_EQ(Rows(), Deg(c.rows));
  }
}

// SET 0 holds the whole screen and clears it when it gives it back: a waypoint page in the right
// window with its cursor on is drawn again at once (no tick or right control between), with its
// "CRSR" mark, and the navigator's cursor check finds nothing out of step.
TEST_F(WaypointPagesTest, ScreenGivenBackBySetZeroRedrawsACursorPage) {
  for (int32_t type : {kRightNdb, kRightInt}) {
    SCOPED_TRACE(type);
    Show(type);
    Key(kKeyRightCursor);
    ASSERT_EQ(Label(), "CRSR ");
    const std::string before = Rows();
    SetPageHandler(kEventInitialise);
    SelectLeftGroup(kLeftSet, 0);    // SET 1
    Dispatch(kKeyLeftInnerBack);     // SET 0: the whole screen
    ASSERT_TRUE(ControlsCaptured());
    Dispatch(kKeyLeftInnerForward);  // SET 1: the screen given back, cleared
    ASSERT_FALSE(ControlsCaptured());
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(GetAttr(6, 18), kAttrInverse);
    EXPECT_EQ(GetAttr(0, 13), kAttrInverse);  // the cursor cell
    const uint32_t desyncs = CursorDesyncs();
    CheckCursorMarks();
    EXPECT_EQ(CursorDesyncs(), desyncs);
    Key(kKeyRightCursor);
  }
}

TEST_F(WaypointPagesTest, TypingKShowsTheFirstNdbBeginningWithKAndNoMatchKeepsTheText) {
  Show(kRightNdb);
  Key(kKeyRightCursor);
  EXPECT_EQ(Label(), "CRSR ");
  EXPECT_EQ(GetAttr(0, 13), kAttrInverse);
  EXPECT_EQ(g_ndb_page_mask, kWptMaskEntry);
  Key(kKeyRightInnerForward);  // A -> B: nothing begins with B
  EXPECT_EQ(RightRow(0), " B         ");
  EXPECT_EQ(RightRow(2), "CREATE NEW ");
  EXPECT_EQ(NdbPageCurrent(), &g_nav_db.ndbs[0]);  // unchanged
  Key(kKeyRightInnerForward, 9);  // ... K
  EXPECT_EQ(RightRow(0), " KAB       ");
  EXPECT_EQ(RightRow(3), "FREQ  350.5");
  EXPECT_EQ(NdbPageCurrent(), &g_nav_db.ndbs[4]);
  // Back from K to J: no match; back to K again finds KAB.
  Key(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(0), " J         ");
  Key(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(0), " KAB       ");
  // CRSR off: the page shows KAB with its own label.
  Key(kKeyRightCursor);
  EXPECT_EQ(Label(), "NDB  ");
  EXPECT_EQ(g_ndb_page_mask, kWptMaskIdle);
}

TEST_F(WaypointPagesTest, CursorStopsAtTheFirstBlankAndAtTheFieldsLastColumn) {
  struct Case {
    int32_t page;
    int count, index;
    int last_col;  // where right outer knob steps end
  };
  const Case cases[] = {
      {kRightInt, 3, 0, 15},  // "AB": 13, 14, then the blank at 15
      {kRightInt, 3, 1, 17},  // "ABCDE": the field's last column
      {kRightNdb, 6, 5, 15},  // "KZ" in a 3-wide field: 15 is blank and the last
      {kRightNdb, 6, 4, 15},  // "KAB": the last column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page * 10 + c.index);
    Show(c.page);
    GoTo(c.count, c.index);
    Key(kKeyRightCursor);
    Key(kKeyRightOuterBack);  // nothing left of 13
    EXPECT_EQ(GetAttr(0, 13), kAttrInverse);
    Key(kKeyRightOuterForward, 6);
    for (int col = 13; col <= 17; ++col)
      EXPECT_EQ(GetAttr(0, col), col == c.last_col ? kAttrInverse : 0u) << col;
    Key(kKeyRightCursor);
  }
}

TEST_F(WaypointPagesTest, DuplicatesAreOfferedNearestFirstAndWrapBothWaysWithScan) {
  Show(kRightNdb);
  Scan(true);
  Key(kKeyRightInnerForward, 2);  // index 2: DUP on 400 kHz, the farthest
  Scan(false);
  EXPECT_EQ(RightRow(3), "FREQ    400");
  Dispatch(kKeyRightCursor);
  EXPECT_EQ(StatusText(), " DUP IDENT ");
  Dispatch(kEventTick);
  EXPECT_EQ(RightRow(3), "FREQ    400");  // stays on the one shown: last of the three
  Scan(true);
  for (int c = 13; c <= 15; ++c) EXPECT_EQ(GetAttr(0, c), kAttrInverse);
  EXPECT_EQ(g_ndb_page_mask, kWptMaskEntry);  // the cursor stays on
  const char* forward[] = {"FREQ    500", "FREQ    300", "FREQ    400", "FREQ    500"};
  for (const char* f : forward) {
    Key(kKeyRightInnerForward);
    EXPECT_EQ(RightRow(3), f);
    EXPECT_EQ(Label(), "CRSR ");
  }
  const char* back[] = {"FREQ    400", "FREQ    300", "FREQ    500"};
  for (const char* f : back) {
    Key(kKeyRightInnerBack);
    EXPECT_EQ(RightRow(3), f);
  }
  // Scan off again: the field's attributes go, the cursor cell is marked again.
  Scan(false);
  EXPECT_EQ(GetAttr(0, 13), kAttrInverse);
  EXPECT_EQ(GetAttr(0, 14), 0u);
}

TEST_F(WaypointPagesTest, BrowsingEntersTheNearestListInFrontOfIndexZero) {
  // Within 201.5 NM of the aircraft: DUP 500 (3 NM), ABC (30 NM), DUP 300 (90 NM), DUP 400.
  Show(kRightNdb);
  Scan(true);
  ASSERT_EQ(RightRow(0), " ABC       ");
  Key(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(0), " DUP   NR 1");
  EXPECT_EQ(GetAttr(0, 19), kAttrBlink);
  EXPECT_EQ(RightRow(3), "FREQ    500");
  Key(kKeyRightInnerBack);  // nothing before NR 1
  EXPECT_EQ(RightRow(0), " DUP   NR 1");
  Key(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(0), " ABC   NR 2");
  EXPECT_EQ(RightRow(4), Deg("     000@TO"));  // due north, track 090: 90 degrees off counts as TO
  EXPECT_EQ(RightRow(5), "    030.0NM");      // 0.5 degree of latitude
  Key(kKeyRightInnerForward, 2);
  EXPECT_EQ(RightRow(0), " DUP   NR 4");
  EXPECT_EQ(RightRow(4), Deg("     000@TO"));
  Key(kKeyRightInnerForward);  // past the last entry: local index 0
  EXPECT_EQ(RightRow(0), " ABC       ");
  Key(kKeyRightInnerForward, 10);  // stops at the last index
  EXPECT_EQ(RightRow(0), " KZ        ");
}

TEST_F(WaypointPagesTest, CursorInNearestModeReachesNr9WithTheEmptyForm) {
  Show(kRightNdb);
  Scan(true);
  Key(kKeyRightInnerBack);
  Key(kKeyRightCursor);
  EXPECT_EQ(g_ndb_page_mask, kWptMaskBrowsing);
  EXPECT_EQ(GetAttr(0, 19), kAttrInverse);
  Key(kKeyRightInnerForward, 12);
  EXPECT_EQ(Rows(), Deg("       NR 9|           |           |FREQ ----.-|     ---@FR|    ---.-NM|CRSR "));
  EXPECT_EQ(NdbPageCurrent(), nullptr);
  Key(kKeyRightInnerBack, 6);
  EXPECT_EQ(RightRow(0), " DUP   NR 3");
  // Scan off ends nearest mode and the cursor.
  Scan(false);
  EXPECT_EQ(RightRow(0), " DUP       ");
  EXPECT_EQ(Label(), "NDB  ");
  EXPECT_EQ(g_ndb_page_mask, kWptMaskIdle);
}

TEST_F(WaypointPagesTest, VorNearestFormUsesTheModelVariationAndTwoDecimals) {
  Show(kRightVor);
  Scan(true);
  Key(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(0), " MOS D NR 1");
  EXPECT_EQ(RightRow(2), "OAB       H");
  std::string r3 = RightRow(3);
  EXPECT_EQ(r3.substr(0, 6), "113.05");
  EXPECT_EQ(r3.substr(9), Deg("@E"));  // the model's variation near Moscow is east
  EXPECT_EQ(RightRow(4).substr(9), "TO");
  Key(kKeyRightInnerForward);  // one VOR within range: back to index 0
  EXPECT_EQ(RightRow(0), " MOS D     ");
}

TEST_F(WaypointPagesTest, PullScanDuringEntryWithoutDuplicatesTurnsTheCursorOff) {
  Show(kRightInt);
  Key(kKeyRightCursor);
  ASSERT_EQ(g_int_page_mask, kWptMaskEntry);
  Scan(true);
  EXPECT_EQ(g_int_page_mask, kWptMaskBrowsing);
  EXPECT_EQ(Label(), "INT  ");
  Key(kKeyRightCursor);  // with scan on and the cursor off CRSR does nothing
  EXPECT_EQ(Label(), "INT  ");
  Key(kKeyRightInnerBack);  // INT has no nearest list: index 0 stays
  EXPECT_EQ(RightRow(0), " AB        ");
}

TEST_F(WaypointPagesTest, AnEmptyKindShowsCreateNewAndSaysSoWhenBroughtIntoView) {
  small_db::Fill({}, {{"MOS", 55.0, 38.0, 113050000}}, {}, {}, {});
  BuildIndexes();
  SelectRightGroup(kRightNdb, 0);
  Dispatch(kKeyRightOuterBack);   // VOR
  Dispatch(kKeyRightOuterForward);  // NDB again, brought into view
  Dispatch(kEventTick);
  EXPECT_EQ(StatusText(), "NO NDB WPTS");
  EXPECT_EQ(Rows(), "           |           |CREATE NEW |WPT AT:    |USER POS?  |PRES POS?  |NDB  ");
  for (int code : {kKeyRightCursor, kKeyPullScan, kKeyRightInnerForward, kKeyRightInnerBack})
    Key(code);
  EXPECT_EQ(NdbPageCurrent(), nullptr);
  if (PullScanState()) Dispatch(kKeyPullScan);
}

TEST_F(WaypointPagesTest, AHundredAndTwentyIntersectionsOfOneIdentKeepTheNinetyNineNearest) {
  // 120 "SAME" at 1/16 degree steps north of the aircraft, array order farthest first.
  std::vector<small_db::Point> points;
  for (int i = 119; i >= 0; --i) points.push_back({"SAME", 55.25 + i / 16.0, 37.5});
  small_db::Fill({}, {}, {}, {}, {});
  AllocateRecords(kIntersection, 120);
  for (int i = 0; i < 120; ++i) {
    small_db::CopyIdent(g_nav_db.intersections[i].ident, points[i].ident);
    g_nav_db.intersections[i].lat = points[i].lat;
    g_nav_db.intersections[i].lon = points[i].lon;
  }
  BuildIndexes();
  IntPageHandler(kEventInitialise);
  Show(kRightInt);
  Key(kKeyRightCursor);
  EXPECT_EQ(StatusText(), " DUP IDENT ");
  Scan(true);
  // Index 0 (the farthest) is not among the 99 kept: stepping starts from the nearest.
  Key(kKeyRightInnerBack);
  EXPECT_EQ(RightRow(4), Deg("N 61@22.50'"));  // wrapped to the 99th nearest: 55.25 + 98/16
  Key(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(4), Deg("N 55@15.00'"));  // the nearest
  Key(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(4), Deg("N 55@18.75'"));
}

}  // namespace
}  // namespace guidance_test

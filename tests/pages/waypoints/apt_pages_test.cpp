// The APT pages through the dispatcher over a small database: every page and sub-page of an
// airport row by row with the "+" of the label, the turning rules of APT 7 with and without SIDs
// and STARs, the nearest-airport form, initialisation on the nearest airport and the empty kind.
#include <string>

#include "display/overlay_inputs.h"
#include "navdb/nearest.h"
#include "pages/page_fixture.h"
#include "pages/waypoints/apt_pages.h"
#include "pages/waypoints/waypoint_page.h"

namespace guidance_test {
namespace {


void SetRunway(RunwayRecord* r, const char* primary, const char* secondary, uint8_t lights, uint8_t pattern) {
  std::strcpy(r->primary_label, primary);
  std::strcpy(r->secondary_label, secondary);
  r->light_flags = lights;
  r->pattern_flags = pattern;
}

void SetNames(NameList** list, std::initializer_list<const char*> names) {
  NameListAppend(list, "X");  // the list exists even when empty
  (*list)->count = 0;
  for (const char* n : names) NameListAppend(list, n);
}

// Aircraft at 55.0 N 37.5 E flying east (PageTest). UUDD (46 km) is NR 1, UUEE (108 km) NR 2,
// UUWW has no runway and is not listed.
class AptPagesTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    small_db::Fill({}, {},
                   {{"UUDD", 55.5, 37.5, {3500}, 5, "DOMODEDOVO"},
                    {"UUEE", 55.9375, 37.4375, {3700, 3550, 2500, 2000, 1000}, 7, "SHEREMETYEVO INTL"},
                    {"UUWW", 55.6, 37.27, {}, 0, "VNUKOVO"}},
                   {}, {});
    AirportRecord& ee = g_nav_db.airports[1];
    ee.elevation = 150;
    std::strcpy(ee.city, "MOSCOW");
    SetRunway(&ee.runways[0], "06L", "24R", 1, 0);
    SetRunway(&ee.runways[1], "06R", "24L", 0, 0);
    SetRunway(&ee.runways[2], "09", "27", 1, 0x20);
    SetRunway(&ee.runways[3], "14", "32", 0, 0x04);
    SetRunway(&ee.runways[4], "18", "36", 0, 0);
    for (int i = 0; i < 7; ++i) ee.coms[i] = ComRecord{118050000 + i * 1000000, i + 1};
    AirportRecord& dd = g_nav_db.airports[0];
    for (int i = 0; i < 5; ++i) dd.coms[i] = ComRecord{120000000 + i * 25000, 6};
    for (AirportRecord* a : {&dd, &ee, &g_nav_db.airports[2]}) {
      SetNames(&a->sid_names, {});
      SetNames(&a->star_names, {});
    }
    BuildIndexes();
    ResetNearestThrottle();
    AptPageHandler(kEventInitialise);
    SelectRightGroup(kRightApt, 0);
    Dispatch(kEventTick);
  }
  void Key(int code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Dispatch(code);
      Dispatch(kEventTick);
    }
  }
  void Scan(bool on) {
    if ((PullScanState() != 0) != on) Dispatch(kKeyPullScan);
    Dispatch(kEventTick);
  }
  std::string Rows() {
    std::string s;
    for (int r = 0; r < 6; ++r) s += RightRow(r) + "|";
    return s + Label();
  }
};

TEST_F(AptPagesTest, StartsOnApt4OfTheNearestAirportWithExactlyFiveFrequencies) {
  EXPECT_EQ(AptPageCurrent(), &g_nav_db.airports[0]);
  EXPECT_EQ(Rows(), " UUDD      |TWR  120.00|TWR  120.02|TWR  120.05|TWR  120.07|TWR  120.10|APT 4");
  EXPECT_EQ(g_apt_page_mask, kWptMaskBrowsing);
  Key(kKeyRightInnerForward);  // one sub-page only: on to APT 5
  EXPECT_EQ(Label(), "APT 5");
}

TEST_F(AptPagesTest, EveryPageAndSubPageOfAnAirportTurningBack) {
  Scan(true);
  Key(kKeyRightInnerForward);  // UUEE
  Scan(false);
  ASSERT_EQ(AptPageCurrent(), &g_nav_db.airports[1]);
  struct Step {
    int code;
    std::string rows;
    bool diagram;
  };
  const Step steps[] = {
      {0, " UUEE      |ATIS 118.05|MCOM 119.05|UNIC 120.05|CTAF 121.05|GRND 122.05|APT+4", false},
      {kKeyRightInnerForward, " UUEE      |TWR  123.05|CLR  124.05|           |           |           |APT+4", false},
      {kKeyRightInnerForward, " UUEE      |REMARKS:   |           |           |           |           |APT 5", false},
      {kKeyRightInnerForward, " UUEE      |           |NO FUEL    |           |NO OXYGEN  |NO FEE INFO|APT 6", false},
      {kKeyRightInnerBack, " UUEE      |REMARKS:   |           |           |           |           |APT 5", false},
      {kKeyRightInnerBack, " UUEE      |TWR  123.05|CLR  124.05|           |           |           |APT+4", false},
      {kKeyRightInnerBack, " UUEE      |ATIS 118.05|MCOM 119.05|UNIC 120.05|CTAF 121.05|GRND 122.05|APT+4", false},
      // Back from APT 4: APT 3 at its last runway pair, the fifth runway alone.
      {kKeyRightInnerBack, " UUEE      |           |18 /36     |  3278' HRD|           |           |APT+3", false},
      {kKeyRightInnerBack, " UUEE      | RT 27  14 |09 /27  L  |  8196' HRD|14 /32     |  6557' HRD|APT+3", false},
      {kKeyRightInnerBack, " UUEE      |           |06L/24R L  | 12131' HRD|06R/24L    | 11639' HRD|APT+3", false},
      {kKeyRightInnerBack, "           |           |           |           |           |           |APT+3", true},
      {kKeyRightInnerBack, " UUEE      |MOSCOW     |           |ELV   492FT|           |           |APT 2", false},
      {kKeyRightInnerBack, Deg(" UUEE      |SHEREMETYEV|O INTL     |           |N 55@56.25'|E037@26.25'|APT 1"), false},
      {kKeyRightInnerBack, " UUEE      |NO SID/STAR|FOR THIS   |AIRPORT    |IN DATABASE|           |APT 7", false},
      {kKeyRightInnerForward, Deg(" UUEE      |SHEREMETYEV|O INTL     |           |N 55@56.25'|E037@26.25'|APT 1"), false},
      {kKeyRightInnerForward, " UUEE      |MOSCOW     |           |ELV   492FT|           |           |APT 2", false},
      {kKeyRightInnerForward, "           |           |           |           |           |           |APT+3", true},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    if (s.code != 0) Key(s.code);
    EXPECT_EQ(Rows(), s.rows);
    EXPECT_EQ(AptRunwayDiagramShown(), s.diagram);
  }
  Key(kKeyRightInnerBack);  // APT 2 again: the feet cells are small
  EXPECT_EQ(GetAttr(3, 21), kAttrSmall);
  EXPECT_EQ(GetAttr(3, 20), 0u);
}

// On the diagram sub-page the page hands the renderer a copy of the airport's runways and its
// diagram extent; turning to the airport of another diagram replaces them.
TEST_F(AptPagesTest, TheDiagramSubPagePublishesTheAirportsRunways) {
  static RunwayDiagramView view;
  ResetOverlayInputs();
  AirportRecord& ee = g_nav_db.airports[1];
  ee.diagram_extent = 3.25;
  ee.runways[0].x1 = -1.5;
  ee.runways[4].y2 = 0.75;
  Scan(true);
  Key(kKeyRightInnerForward);  // UUEE
  Scan(false);
  Key(kKeyRightInnerBack, 4);  // from APT 4: APT 3's last pair, two more pairs, the diagram
  ASSERT_TRUE(AptRunwayDiagramShown());
  CopyRunwayDiagram(&view);
  ASSERT_EQ(view.count, 5);
  EXPECT_EQ(view.extent, 3.25);
  EXPECT_EQ(view.runways[0].x1, -1.5);
  EXPECT_EQ(view.runways[4].y2, 0.75);
  EXPECT_STREQ(view.runways[2].primary_label, "09");
  EXPECT_STREQ(view.runways[2].secondary_label, "27");
  // The runway pages do not publish: the copy stays until the next diagram.
  ee.diagram_extent = 9;
  Key(kKeyRightInnerForward);
  ASSERT_FALSE(AptRunwayDiagramShown());
  CopyRunwayDiagram(&view);
  EXPECT_EQ(view.extent, 3.25);
}

TEST_F(AptPagesTest, Apt7TurnsThroughTheSidesThatExist) {
  struct Case {
    std::initializer_list<const char*> sids, stars;
    const char* forward;  // labels from APT 6 turning forward four times
    const char* back;     // labels from APT 1 turning back four times
    const char* first_row;  // row 1 on APT 7 arriving forward
  };
  const Case cases[] = {
      {{"ALPHA1A", "BRAVO2B"}, {"CHARLI1C"}, "APT+7,APT+7,APT 1,APT 2", "APT+7,APT+7,APT 6,APT 5", "SELECT SID "},
      {{"ALPHA1A"}, {}, "APT 7,APT 1,APT 2,APT+3", "APT 7,APT 6,APT 5,APT+4", "SELECT SID "},
      {{}, {"CHARLI1C"}, "APT 7,APT 1,APT 2,APT+3", "APT 7,APT 6,APT 5,APT+4", "SELECT STAR"},
      {{}, {}, "APT 7,APT 1,APT 2,APT+3", "APT 7,APT 6,APT 5,APT+4", "NO SID/STAR"},
  };
  Scan(true);
  Key(kKeyRightInnerForward);  // UUEE
  Scan(false);
  AirportRecord& ee = g_nav_db.airports[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forward);
    SetNames(&ee.sid_names, c.sids);
    SetNames(&ee.star_names, c.stars);
    while (Label() != "APT 6") Key(kKeyRightInnerForward);
    std::string labels;
    for (int i = 0; i < 4; ++i) {
      Key(kKeyRightInnerForward);
      if (i == 0) EXPECT_EQ(RightRow(1), c.first_row);
      labels += (i ? "," : "") + Label();
    }
    EXPECT_EQ(labels, c.forward);
    while (Label() != "APT 1") Key(kKeyRightInnerForward);
    labels.clear();
    for (int i = 0; i < 4; ++i) {
      Key(kKeyRightInnerBack);
      labels += (i ? "," : "") + Label();
    }
    EXPECT_EQ(labels, c.back);
  }
}

TEST_F(AptPagesTest, Apt7ListsThreeEntriesAndTheLastOneWithNamesCutToEight) {
  AirportRecord& ee = g_nav_db.airports[1];
  SetNames(&ee.sid_names, {"ALPHA1A", "BRAVO2BLONGNAME", "C3", "D4", "ECHO5E"});
  Scan(true);
  Key(kKeyRightInnerForward);
  Scan(false);
  while (Label()[4] != '7') Key(kKeyRightInnerForward);
  EXPECT_EQ(Rows(), " UUEE      |SELECT SID | 1 ALPHA1A | 2 BRAVO2BL| 3 C3      | 5 ECHO5E  |APT 7");
}

// A procedure whose runways cannot be read (here: no procedure file at all) leaves an empty
// runway list: the title and "RUNWAY" stay, ENT and the outer knob do nothing, and PULL SCAN
// ends the selection like CRSR (the lists are read again, ENT leaves the accepted keys).
TEST_F(AptPagesTest, Apt7SelectionWithAnEmptyRunwayListAndItsEnd) {
  AirportRecord& ee = g_nav_db.airports[1];
  SetNames(&ee.sid_names, {"ALPHA1A", "BRAVO2B"});
  Scan(true);
  Key(kKeyRightInnerForward);
  Scan(false);
  while (Label()[4] != '7') Key(kKeyRightInnerForward);
  Key(kKeyRightCursor);
  Key(kKeyRightOuterForward, 4);  // to the end of the ident field, then into the list
  ASSERT_NE(g_apt_page_mask & kKeyEnt, 0u);
  EXPECT_EQ(Rows(), " UUEE      |SELECT SID | 1 ALPHA1A | 2 BRAVO2B |           |           |CRSR ");
  Key(kKeyRightOuterForward);
  Key(kKeyEnt);
  const char* stage1 = "BRAVO2-SID |RUNWAY     |           |           |           |           |CRSR ";
  EXPECT_EQ(Rows(), stage1);
  Key(kKeyEnt);
  Key(kKeyRightOuterForward);
  Key(kKeyRightInnerForward);
  EXPECT_EQ(Rows(), stage1);
  Scan(true);
  EXPECT_EQ(g_apt_page_mask & kKeyEnt, 0u);
  EXPECT_EQ(Rows(), " UUEE      |NO SID/STAR|FOR THIS   |AIRPORT    |IN DATABASE|           |APT 7");
}

// RT names the end with right-hand traffic: a single runway 09/27 with only the secondary
// end's bit (0x20) names 27; with the primary end's bit (0x04) as well, 09.
TEST_F(AptPagesTest, RightHandTrafficOfASingleRunway) {
  struct Case {
    uint8_t pattern;
    const char* rows;
  } cases[] = {
      {0x20, " UUDD      | RT 27     |09 /27     | 11475' HRD|           |           |APT+3"},
      {0x24, " UUDD      | RT 09     |09 /27     | 11475' HRD|           |           |APT+3"},
      {0x00, " UUDD      |           |09 /27     | 11475' HRD|           |           |APT+3"},
  };
  for (const Case& c : cases) {
    SetRunway(&g_nav_db.airports[0].runways[0], "09", "27", 0, c.pattern);
    Key(kKeyRightInnerBack);  // APT 4 -> APT 3 at its last (only) runway pair
    EXPECT_EQ(Rows(), c.rows);
    Key(kKeyRightInnerForward);  // back to APT 4
  }
}

TEST_F(AptPagesTest, NearestFormShowsTheLongestRunwayAndAlwaysApt1) {
  Scan(true);
  Key(kKeyRightInnerBack);  // from index 0 into NR 1
  EXPECT_EQ(RightRow(0), " UUDD  NR 1");
  EXPECT_EQ(RightRow(1), "DOMODEDOVO ");
  EXPECT_EQ(RightRow(3), " 11483' HRD");  // 3500 m x 3.281
  EXPECT_EQ(RightRow(4), Deg("     000@TO"));  // due north, heading 090: within 90 degrees
  EXPECT_EQ(RightRow(5), "    030.0NM");       // 0.5 degree of latitude
  EXPECT_EQ(Label(), "APT 1");
  EXPECT_FALSE(AptRunwayDiagramShown());
  Key(kKeyRightInnerForward);
  EXPECT_EQ(RightRow(0), " UUEE  NR 2");
  Key(kKeyRightInnerForward);  // past the list: index 0, the page it was on
  EXPECT_EQ(RightRow(0), " UUDD      ");
  EXPECT_EQ(Label(), "APT 4");
}

TEST_F(AptPagesTest, NoAirportsShowCreateNewLabelledApt1AndSaySo) {
  small_db::Fill({}, {}, {}, {{"AB", 50.0, 30.0}}, {});
  BuildIndexes();
  AptPageHandler(kEventInitialise);
  EXPECT_EQ(StatusText(), "NO APT WPTS");
  SelectRightGroup(kRightVor, 0);
  Dispatch(kKeyRightOuterBack);  // APT brought into view
  Dispatch(kEventTick);
  EXPECT_EQ(Rows(), "           |           |CREATE NEW |WPT AT:    |USER POS?  |PRES POS?  |APT 1");
  for (int code : {kKeyRightInnerForward, kKeyRightCursor, kKeyRightInnerBack}) Key(code);
  EXPECT_EQ(AptPageCurrent(), nullptr);
}

}  // namespace
}  // namespace guidance_test

// Typing a waypoint into a plan on the FPL page: the completion on the line, confirmation with
// the record shown and the controls captured, CLR giving back the plan as it was, " FPL  FULL "
// at 30 entries (typing in place only into an empty line), and the chooser of several records
// of one ident, nearest first.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "guidance/plan_file.h"
#include "navdb/database_files.h"

#include "pages/page_fixture.h"
#include "runtime/dup_chooser.h"

namespace guidance_test {
namespace {

class FplEntryTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Two intersections named DUP: one 0.5 degree from the aircraft, one far away.
    small_db::Fill({}, {}, {},
                   {{"AAA", 55.0, 37.0}, {"BBB", 55.0, 38.0}, {"CCC", 55.5, 38.5},
                    {"DUP", 40.0, 10.0}, {"DUP", 55.5, 37.5}, {"XXX", 54.0, 36.0}},
                   {});
    BuildIndexes();
    Fly(55.0, 37.5, 90);
  }
  // FPL n shown with the cursor on entry `index`.
  static void CursorOn(int plan, int index) {
    SelectLeftGroup(kLeftFpl, 0);
    if (FplCursorOn()) Dispatch(kKeyLeftCursor);
    while (FplShownPlan() != plan) Dispatch(kKeyLeftInnerForward);
    Dispatch(kKeyLeftCursor);
    if (PlanUsable(PlanAt(plan))) {
      Dispatch(kKeyLeftOuterForward);  // USE -> INVRT
      Dispatch(kKeyLeftOuterForward);  // -> the list
    }
    for (int i = 0; i < index; ++i) Dispatch(kKeyLeftOuterForward);
  }
  static std::string Idents(int plan) {
    std::string s;
    const FlightPlan* p = PlanAt(plan);
    for (int i = 0; i < p->count; ++i) {
      if (i) s += ",";
      s += p->entries[i].waypoint ? p->entries[i].waypoint->ident : "-";
    }
    return s;
  }
  static std::string StatusText() {
    char text[32];
    ReadText(6, 6, 16, text);
    return text;
  }
};

TEST_F(FplEntryTest, TypedIdentIsCompletedConfirmedAndInsertedBeforeTheCursorLine) {
  SetPlan(2, {"AAA", "BBB"});
  CursorOn(2, 1);
  Dispatch(kKeyLeftInnerForward);  // "A" completes to AAA
  EXPECT_EQ(LeftRow(2), "  2:AAA    ");
  EXPECT_EQ(Idents(2), "AAA,-,BBB");
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(LeftRow(2), "  2:CCC    ");
  EXPECT_EQ(GetAttr(2, 4), kAttrBlinkInverse);  // the character being typed
  Dispatch(kKeyEnt);                            // one record: shown for confirmation
  EXPECT_TRUE(ControlsCaptured());
  Dispatch(kKeyEnt);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(Idents(2), "AAA,CCC,BBB");
  EXPECT_GT(PlanAt(2)->entries[2].cumulative_nm, PlanAt(2)->entries[1].cumulative_nm);
}

// While an ident is typed into an inserted line the lines below it show the entries pushed
// down, renumbered, before and after the next periodic step.
TEST_F(FplEntryTest, LinesBelowTheTypedLineShowTheEntriesPushedDown) {
  struct Case {
    int plan;
    int cursor;
    int typed_row;
  } cases[] = {{2, 1, 2}, {0, 1, 2}, {2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan * 10 + c.cursor);
    SetPlan(c.plan, {"AAA", "BBB", "CCC"});
    if (c.plan == 0) {
      // FPL 0 has no top-row command: the cursor starts on entry 0.
      SelectLeftGroup(kLeftFpl, 0);
      while (FplShownPlan() != 0) Dispatch(kKeyLeftInnerForward);
      Dispatch(kKeyLeftCursor);
      for (int i = 0; i < c.cursor; ++i) Dispatch(kKeyLeftOuterForward);
    } else {
      CursorOn(c.plan, c.cursor);
    }
    ASSERT_EQ(FplCursorEntry(), c.cursor);
    Dispatch(kKeyLeftInnerForward);
    Dispatch(kKeyLeftInnerForward);  // "B", completed to BBB
    for (int tick = 0; tick < 2; ++tick) {
      EXPECT_EQ(LeftRow(c.typed_row), std::string(c.typed_row == 1 ? "  1" : "  2") + ":BBB    ");
      const char* const idents[] = {"AAA", "BBB", "CCC"};
      for (int i = c.cursor; i < 3; ++i) {
        char row[16];
        std::snprintf(row, sizeof row, "%3d:%-7s", i + 2, idents[i]);
        EXPECT_EQ(LeftRow(c.typed_row + 1 + i - c.cursor), row) << tick;
      }
      Dispatch(kEventTick);
    }
    Dispatch(kKeyClear);
    Dispatch(kKeyLeftCursor);
  }
}

TEST_F(FplEntryTest, ClearDuringEntryGivesBackThePlanAsItWas) {
  SetPlan(2, {"AAA", "BBB"});
  struct Case {
    const char* name;
    int32_t keys[3];
  } cases[] = {
      {"typing", {kKeyLeftInnerForward, kKeyClear, 0}},
      {"confirming", {kKeyLeftInnerForward, kKeyEnt, kKeyClear}},
      {"cursor off", {kKeyLeftInnerBack, kKeyLeftCursor, 0}},
  };
  for (const Case& c : cases) {
    CursorOn(2, 1);
    for (int32_t k : c.keys)
      if (k) Dispatch(k);
    EXPECT_EQ(Idents(2), "AAA,BBB") << c.name;
    EXPECT_FALSE(ControlsCaptured()) << c.name;
  }
}

TEST_F(FplEntryTest, ThirtyEntriesShowFplFullAndTypeOnlyIntoAnEmptyLine) {
  FlightPlan* p = PlanAt(4);
  SetPlan(4, {"AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB",
              "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX",
              "AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB"});
  ASSERT_EQ(p->count, 30);
  const std::string before = Idents(4);
  CursorOn(4, 3);
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(StatusText(), " FPL  FULL ");
  Dispatch(kKeyEnt);
  Dispatch(kKeyEnt);
  Dispatch(kKeyClear);
  EXPECT_EQ(Idents(4), before);  // nothing overwritten, nothing deleted
  // The last of 30 lines empty: typed into in place; CLR leaves the line.
  p->entries[29].waypoint = nullptr;
  p->entries[29].type = kEntryEmpty;
  CursorOn(4, 29);
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(p->count, 30);
  Dispatch(kKeyClear);
  EXPECT_EQ(p->count, 30);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyEnt);
  Dispatch(kKeyEnt);
  EXPECT_EQ(p->count, 30);
  EXPECT_EQ(p->entries[29].waypoint, Int("AAA"));
}

TEST_F(FplEntryTest, SeveralRecordsOpenTheChooserNearestFirst) {
  SetPlan(2, {"AAA", "BBB"});
  CursorOn(2, 1);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);  // "D" completes to DUP
  EXPECT_EQ(LeftRow(2), "  2:DUP    ");
  Dispatch(kKeyEnt);
  ASSERT_TRUE(ChooserActive());
  EXPECT_EQ(ChooserCount(), 2);
  Dispatch(kKeyEnt);  // the first line: the nearest
  ASSERT_FALSE(ChooserActive());
  EXPECT_TRUE(ControlsCaptured());
  Dispatch(kKeyEnt);
  const Waypoint* chosen = PlanAt(2)->entries[1].waypoint;
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen->ident, "DUP");
  EXPECT_EQ(chosen->lat, 55.5);
  // CLR in the chooser: as CLR during entry.
  CursorOn(2, 1);
  for (int i = 0; i < 4; ++i) Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyEnt);
  ASSERT_TRUE(ChooserActive());
  Dispatch(kKeyClear);
  EXPECT_FALSE(ChooserActive());
  EXPECT_EQ(Idents(2), "AAA,DUP,BBB");
}

// 120 intersections of one ident: the chooser keeps the 99 nearest, numbered within two
// columns, and the last line offered is the 99th nearest.
TEST_F(FplEntryTest, ManyRecordsOfOneIdentKeepTheNinetyNineNearest) {
  constexpr int kMany = 120;
  UnloadDatabase();
  AllocateRecords(kIntersection, kMany);
  AllocateUserTable();
  for (int i = 0; i < kMany; ++i) {
    PointRecord& r = g_nav_db.intersections[i];
    std::strcpy(r.ident, "DUP");
    r.lat = 55.0 + (kMany - i) * 0.1;  // the last records are the nearest
    r.lon = 37.5;
  }
  BuildIndexes();
  SetPlan(2, {});
  CursorOn(2, 0);
  for (int i = 0; i < 4; ++i) Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyEnt);
  ASSERT_TRUE(ChooserActive());
  EXPECT_EQ(ChooserCount(), 99);
  for (int i = 0; i < 98; ++i) Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyEnt);
  Dispatch(kKeyEnt);
  const Waypoint* chosen = PlanAt(2)->entries[0].waypoint;
  ASSERT_NE(chosen, nullptr);
  EXPECT_DOUBLE_EQ(chosen->lat, 55.0 + 99 * 0.1);
}

// ENT with the cursor on a line and nothing pending: the waypoint the right window shows goes in
// at the cursor and the cursor moves on; a full plan says " FPL  FULL " and keeps its lines.
TEST_F(FplEntryTest, EntOnALineInsertsTheWaypointTheRightWindowShows) {
  SelectRightGroup(kRightInt, 0);
  Dispatch(kEventTick);
  Dispatch(kKeyPullScan);
  for (int i = 0; i < 5; ++i) Dispatch(kKeyRightInnerForward);  // AAA .. XXX
  Dispatch(kKeyPullScan);
  Dispatch(kEventTick);
  ASSERT_EQ(CurrentRightWaypoint().record, Int("XXX"));
  struct Case {
    std::initializer_list<const char*> plan;
    int cursor;
    const char* after;
    const char* status;
  } cases[] = {
      {{}, 0, "XXX,-", ""},
      {{"AAA", "BBB", "CCC", "XXX", "AAA", "BBB"}, 2, "AAA,BBB,XXX,CCC,XXX,AAA,BBB", ""},
      {{"AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB",
        "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX",
        "AAA", "BBB", "CCC", "XXX", "AAA", "BBB", "CCC", "XXX", "AAA", "BBB"},
       3, nullptr, " FPL  FULL "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    SetPlan(2, c.plan);
    const std::string before = Idents(2);
    CursorOn(2, c.cursor);
    Dispatch(kKeyEnt);
    EXPECT_EQ(Idents(2), c.after != nullptr ? c.after : before);
    if (c.after != nullptr) {
      EXPECT_EQ(PlanAt(2)->entries[c.cursor].type, kEntryIntersection);
      EXPECT_EQ(FplCursorEntry(), c.cursor + 1);  // on past the new line
    }
    EXPECT_EQ(StatusText().substr(0, std::strlen(c.status)), c.status);
    Dispatch(kKeyLeftCursor);
    StatusLine(kStatusReset, nullptr);
  }
}

// fpls.dat made read-only after a first save: the next change says "NOT WRITTEN" and the plan
// stays as the file holds it, for the page as for the next power-up.
TEST_F(FplEntryTest, AChangeThatCannotBeWrittenSaysSoAndKeepsThePlanAsTheFile) {
  namespace fs = std::filesystem;
  TempFolder root("fpl_not_written_");
  ASSERT_TRUE(SetDatabasePaths((root.str() + "/").c_str()));
  fs::create_directory(root.path() / "QXD_ORVANT");
  const fs::path file = root.path() / "QXD_ORVANT" / "fpls.dat";
  SetPlan(2, {"AAA", "BBB"});
  ASSERT_TRUE(SavePlan(2));
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  CursorOn(2, 1);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);
  Dispatch(kKeyLeftInnerForward);  // CCC
  Dispatch(kKeyEnt);
  Dispatch(kKeyEnt);
  EXPECT_EQ(StatusText(), "NOT WRITTEN");
  // The waypoints as the file holds them (the page may keep an empty line open after them).
  EXPECT_EQ(Idents(2).substr(0, 7), "AAA,BBB");
  EXPECT_EQ(Idents(2).find("CCC"), std::string::npos);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  SetDatabasePaths("");
}

}  // namespace
}  // namespace guidance_test

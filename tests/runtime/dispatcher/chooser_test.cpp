// The duplicate-waypoint chooser: drawing, the highlight and scrolling with the left outer knob,
// the wraps at both ends, ENT and CLR with their results and the -8 to the opener.
#include "dispatcher_fixture.h"

namespace dispatcher_test {
namespace {

using Calls = std::vector<Call>;

class ChooserTest : public DispatcherTest {
 protected:
  void Fill(int count) {
    ChooserClear("ABC");
    for (int i = 1; i <= count; ++i) {
      char line[16];
      std::snprintf(line, sizeof line, "%2d NDB  K%d?", i, i);
      ChooserAddLine(line);
    }
  }
  // The entry number shown on a row ("" for a blank row) and whether it is highlighted.
  static std::string Entry(int row) {
    std::string s = Row(row).substr(0, 11);
    return s == std::string(11, ' ') ? "" : s.substr(0, 2);
  }
  static int HighlightedRow() {
    int found = -1;
    for (int row = 2; row <= 5; ++row) {
      if (Attr(row, 0) == kAttrBlinkInverse) {
        EXPECT_EQ(found, -1) << "two highlighted rows";
        found = row;
      }
    }
    return found;
  }
  void Expect(const char* name, std::vector<std::string> rows, int highlighted) {
    for (int row = 2; row <= 5; ++row) {
      EXPECT_EQ(Entry(row), rows[row - 2]) << name << ", row " << row;
    }
    EXPECT_EQ(HighlightedRow(), highlighted) << name;
  }
};

TEST_F(ChooserTest, OpensOverTheLeftWindowWithTheFirstEntryHighlighted) {
  PutText(0, 12, 0, "RIGHT");
  Publish();
  Fill(6);
  OpenChooser(kLeftFpl);
  EXPECT_EQ(Row(0).substr(0, 11), " ABC      6");
  EXPECT_EQ(Row(1).substr(0, 11), "  TYPE AREA");
  EXPECT_EQ(Row(0).substr(12, 5), "RIGHT");  // the right window stays
  EXPECT_EQ(Row(2).substr(0, 11), " 1 NDB  K1?");
  EXPECT_EQ(Row(6).substr(0, 5), " CRSR");
  EXPECT_EQ(Attr(6, 1), kAttrInverse);
  Expect("open", {" 1", " 2", " 3", " 4"}, 2);
}

TEST_F(ChooserTest, ForwardAndBackScrollAndWrapAtBothEnds) {
  Fill(6);
  OpenChooser(kLeftDirectTo);
  struct Step {
    int code;
    std::vector<std::string> rows;
    int highlighted;
  };
  const int fwd = kKeyLeftOuterForward, back = kKeyLeftOuterBack;
  const Step steps[] = {
      {back, {" 3", " 4", " 5", " 6"}, 5},  // back from entry 0: the last, on row 5
      {back, {" 3", " 4", " 5", " 6"}, 4},
      {fwd, {" 3", " 4", " 5", " 6"}, 5},
      {fwd, {" 1", " 2", " 3", " 4"}, 2},  // forward from the last: entry 0 on row 2
      {fwd, {" 1", " 2", " 3", " 4"}, 3},
      {fwd, {" 1", " 2", " 3", " 4"}, 4},
      {fwd, {" 1", " 2", " 3", " 4"}, 5},
      {fwd, {" 2", " 3", " 4", " 5"}, 5},  // scrolls down
      {back, {" 2", " 3", " 4", " 5"}, 4},
      {back, {" 2", " 3", " 4", " 5"}, 3},
      {back, {" 2", " 3", " 4", " 5"}, 2},
      {back, {" 1", " 2", " 3", " 4"}, 2},  // scrolls back
  };
  int n = 0;
  for (const Step& s : steps) {
    Dispatch(s.code);
    Expect(("step " + std::to_string(n++)).c_str(), s.rows, s.highlighted);
  }
  EXPECT_TRUE(g_calls.empty());  // nothing reached a page while the chooser was open
}

TEST_F(ChooserTest, AShortListWrapsOnTheRowsItFills) {
  Fill(2);
  OpenChooser(kLeftFpl);
  Expect("open", {" 1", " 2", "", ""}, 2);
  Dispatch(kKeyLeftOuterBack);
  Expect("back from the first", {" 1", " 2", "", ""}, 3);
  Dispatch(kKeyLeftOuterForward);
  Expect("forward from the last", {" 1", " 2", "", ""}, 2);
}

TEST_F(ChooserTest, EntPicksClearCancelsAndTheOpenerIsTold) {
  PutText(0, 0, 0, "FPL LINE");
  Publish();
  Fill(5);
  OpenChooser(kLeftFpl);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyRightInnerForward);  // ignored
  Dispatch(kEventTick);             // ignored too: the chooser holds every code
  EXPECT_TRUE(g_calls.empty());
  Dispatch(kKeyEnt);
  EXPECT_FALSE(ChooserActive());
  EXPECT_EQ(ChooserResult(), 2);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftFpl, kEventChooserClosed}}));
  EXPECT_EQ(Row(0).substr(0, 8), "FPL LINE");  // the covered screen is back

  g_calls.clear();
  OpenChooser(kLeftDirectTo);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyClear);
  EXPECT_EQ(ChooserResult(), -1);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftDirectTo, kEventChooserClosed}}));

  // Codes flow to the pages again.
  g_calls.clear();
  Dispatch(kEventTick);
  EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(ChooserTest, TheListHoldsNinetyNineEntriesAndAnEmptyListPicksNothing) {
  Fill(99);
  EXPECT_FALSE(ChooserAddLine("100"));
  EXPECT_EQ(ChooserCount(), 99);
  OpenChooser(kLeftFpl);
  Dispatch(kKeyLeftOuterBack);
  Expect("last of 99", {"96", "97", "98", "99"}, 5);
  Dispatch(kKeyEnt);
  EXPECT_EQ(ChooserResult(), 98);

  ChooserClear("XYZ");
  OpenChooser(kLeftFpl);
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyLeftOuterBack);
  Dispatch(kKeyEnt);
  EXPECT_EQ(ChooserResult(), -1);
}

}  // namespace
}  // namespace dispatcher_test

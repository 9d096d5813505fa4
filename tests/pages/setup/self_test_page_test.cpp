// The self-test page: its screen, the cursor over the fields, the barometric digits, the date and
// time entries and the approval.
#include <gtest/gtest.h>

#include <string>

#include "core/device_state.h"
#include "core/key_event.h"
#include "core/local_date.h"
#include "display/screen_buffer.h"
#include "pages/setup/self_test_page.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"

namespace {

// Reads the row's cells first to last as a string; the widest read here is 23 cells, which fits
// the 32-character buffer.
std::string Text(int row, int first, int last) {
  char s[32];
  ReadText(row, first, last, s);
  return s;
}

class SelfTestPageTest : public ::testing::Test {
 protected:
  // The virtual clock is attached as host before the screen is composed, so the date and time the
  // page shows come from start. The screen is blanked first so that no cell from an earlier test
  // remains.
  void SetUp() override {
    plat::DateTime start{2007, 3, 5, 1, 9, 30, 0, 0};
    clock_ = plat::CreateVirtualClock(start, start);
    plat::AttachHost(plat::VirtualClockHooks(clock_, nullptr));
    ScreenBuffer blank;
    FillBlank(&blank);
    RestoreScreenFrom(&blank);
    SetDeviceState(kDeviceSelfTest);
    ShowSelfTestScreen();
  }
  // The host is detached before its clock is destroyed, so no hook is left pointing at a freed
  // clock. The device goes back to off for the next test.
  void TearDown() override {
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
    SetDeviceState(kDeviceOff);
  }
  // Each code goes straight to SelfTestHandler, not through a dispatcher, in the order given.
  void Keys(std::initializer_list<int> codes) {
    for (int c : codes) SelfTestHandler(c);
  }
  plat::VirtualClock* clock_ = nullptr;
};

TEST_F(SelfTestPageTest, ScreenAsComposed) {
  EXPECT_EQ(TodayText(), std::string("05 MAR 07"));
  EXPECT_EQ(Text(0, 0, 22), "DIS  34.5NM DATE/TIME  ");
  EXPECT_EQ(Text(1, 11, 22), "   05 MAR 07");
  EXPECT_EQ(GetChar(1, 5), kCharTriangleDown);
  EXPECT_EQ(GetAttr(1, 4), kAttrSmallTransparent);
  EXPECT_EQ(GetAttr(1, 5), 0u);
  EXPECT_EQ(GetChar(2, 10), kCharDegree);
  EXPECT_EQ(Text(4, 12, 22), "BARO:29.92\"");
  EXPECT_EQ(GetAttr(4, 17), kAttrInverse);
  EXPECT_EQ(GetAttr(6, 6), kAttrSmall);
  EXPECT_EQ(Text(6, 18, 21), "CRSR");
  EXPECT_EQ(GetAttr(6, 18), kAttrInverse);
}

// The cursor starts on field 3, the barometric one. Back goes to the time zone, and forward wraps
// from 6 round to 0.
TEST_F(SelfTestPageTest, CursorMovesOverTheFields) {
  Keys({kKeyRightOuterBack});  // to the time zone
  EXPECT_EQ(GetAttr(4, 17), 0u);
  EXPECT_EQ(GetAttr(2, 20), kAttrInverse);
  Keys({kKeyRightOuterForward, kKeyRightOuterForward, kKeyRightOuterForward,
        kKeyRightOuterForward});  // back on 3, then 4, 5, 6: the approval field
  EXPECT_EQ(GetAttr(5, 14), kAttrBlinkInverse);
  EXPECT_EQ(Text(6, 14, 16), "ENT");
  EXPECT_EQ(GetAttr(6, 14), kAttrBlink);
  Keys({kKeyRightOuterForward});  // 6 -> 0 removes the prompt
  EXPECT_EQ(Text(6, 14, 16), "   ");
  EXPECT_EQ(GetAttr(1, 14), kAttrInverse);
}

// One step back turns the whole inches from 29 to 28. Then 71 steps forward reach 99 (28 + 71),
// and one more wraps to 00.
TEST_F(SelfTestPageTest, BarometricDigitsWrap) {
  Keys({kKeyRightInnerBack});
  EXPECT_EQ(Text(4, 17, 18), "28");
  for (int i = 0; i < 71; ++i) Keys({kKeyRightInnerForward});
  EXPECT_EQ(Text(4, 17, 18), "99");
  Keys({kKeyRightInnerForward});
  EXPECT_EQ(Text(4, 17, 18), "00");
  Keys({kKeyRightOuterForward, kKeyRightInnerForward});  // tenths 9 -> 0
  EXPECT_EQ(GetChar(4, 20), '0');
  Keys({kKeyRightInnerBack});  // 0 -> 9
  EXPECT_EQ(GetChar(4, 20), '9');
}

// Four steps forward from field 3 wrap to field 0, and the inner knob starts a blank entry. Back
// from the blank day gives 31, and forward from 31 gives 1.
TEST_F(SelfTestPageTest, DateEntryNeedsEveryPartBeforeEnt) {
  Keys({kKeyRightOuterForward, kKeyRightOuterForward, kKeyRightOuterForward,
        kKeyRightOuterForward, kKeyRightInnerForward});  // field 0, entry started
  EXPECT_EQ(Text(1, 14, 22), "__ ___ __");
  EXPECT_EQ(GetAttr(1, 14), kAttrBlinkInverse);
  Keys({kKeyRightInnerBack});  // day 0 -> 31
  EXPECT_EQ(Text(1, 14, 15), "31");
  Keys({kKeyRightInnerForward});  // 31 -> 1
  EXPECT_EQ(Text(1, 14, 15), "01");
  Keys({kKeyRightOuterForward, kKeyRightInnerForward});
  EXPECT_EQ(Text(1, 17, 19), "JAN");
  EXPECT_EQ(DateEntry(kEventEntryComplete), 0);
  Keys({kKeyEnt});  // no year yet: nothing
  EXPECT_EQ(GetAttr(1, 17), kAttrBlinkInverse);
  // Only when day, month and year are all set does DateEntry report complete and the ENT prompt
  // appear. ENT then ends the entry, and the whole date row shows inverse again.
  Keys({kKeyRightOuterForward, kKeyRightInnerBack, kKeyRightOuterForward, kKeyRightInnerForward});
  EXPECT_EQ(Text(1, 21, 22), "90");
  EXPECT_EQ(DateEntry(kEventEntryComplete), 1);
  EXPECT_EQ(Text(6, 14, 16), "ENT");
  Keys({kKeyEnt});
  EXPECT_EQ(GetAttr(1, 14), kAttrInverse);
  EXPECT_EQ(GetAttr(1, 22), kAttrInverse);
  EXPECT_EQ(Text(6, 14, 16), "   ");
}

// The entry is started on field 0 and moved to the month. Back from the blank month gives DEC.
TEST_F(SelfTestPageTest, MonthBackwardFromTheStartIsDecember) {
  Keys({kKeyRightOuterForward, kKeyRightOuterForward, kKeyRightOuterForward,
        kKeyRightOuterForward, kKeyRightInnerForward, kKeyRightOuterForward,
        kKeyRightInnerBack});
  EXPECT_EQ(Text(1, 17, 19), "DEC");
}

TEST_F(SelfTestPageTest, TimeEntryWrapsEachPart) {
  // Two steps back from field 3, by way of the time zone, reach field 1, the time. Each part then
  // wraps: back from blank hours gives 23.
  Keys({kKeyRightOuterBack, kKeyRightOuterBack, kKeyRightInnerForward});  // field 1
  EXPECT_EQ(Text(2, 12, 16), "__:__");
  Keys({kKeyRightInnerBack});
  EXPECT_EQ(Text(2, 12, 13), "23");
  Keys({kKeyRightOuterForward, kKeyRightInnerBack});
  EXPECT_EQ(GetChar(2, 15), '5');
  Keys({kKeyRightOuterForward, kKeyRightInnerForward});
  EXPECT_EQ(GetChar(2, 16), '0');
  EXPECT_EQ(TimeEntry(kEventEntryComplete), 1);
}

// Three steps forward from field 3 reach the approval field, field 6. ENT there clears
// self_test_graphic and leaves the self-test state.
TEST_F(SelfTestPageTest, ApprovalRunsTheDatabaseCheck) {
  Device().self_test_graphic = 1;
  Keys({kKeyRightOuterForward, kKeyRightOuterForward, kKeyRightOuterForward, kKeyEnt});
  EXPECT_EQ(Device().self_test_graphic.load(), 0);
  EXPECT_NE(CurrentDeviceState(), kDeviceSelfTest);
}

}  // namespace

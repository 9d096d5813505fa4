// The MSG key and page with the message list, and the mode line's status manager on virtual
// time: MSG pending and its 30 s expiry, the 5 s temporary text, the ENT prompts.
#include "dispatcher_fixture.h"

namespace dispatcher_test {
namespace {

using Calls = std::vector<Call>;

TEST_F(DispatcherTest, MsgWithAnEmptyListOpensBlankAndTheNextMsgCloses) {
  PutText(0, 0, 0, "COVERED PAGE");
  Publish();
  Dispatch(kKeyMessage);
  EXPECT_TRUE(LeftIsMsgPage());
  EXPECT_EQ(LayoutMode(), kLayoutFull);
  for (int row = 0; row <= 5; ++row) EXPECT_EQ(Row(row), std::string(23, ' ')) << row;
  // While MSG is open the right page does not tick.
  Dispatch(kEventTick);
  EXPECT_TRUE(g_calls.empty());

  Dispatch(kKeyMessage);
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
  EXPECT_EQ(Row(0).substr(0, 12), "COVERED PAGE");
}

TEST_F(DispatcherTest, MsgShowsNewestFirstOneAtATimeThenCloses) {
  AddMessage("FIRST MESSAGE");
  AddMessage("SECOND MESSAGE");
  EXPECT_TRUE(MsgPending());
  EXPECT_EQ(Row(6).substr(14, 3), "MSG");
  Dispatch(kKeyMessage);
  EXPECT_EQ(Row(0), "SECOND MESSAGE         ");
  EXPECT_FALSE(MsgPending());  // read: pending goes off when the page opens
  EXPECT_EQ(Row(6).substr(0, 6), std::string(6, ' '));
  Dispatch(kKeyMessage);
  EXPECT_EQ(Row(0), "FIRST MESSAGE          ");
  EXPECT_TRUE(LeftIsMsgPage());
  Dispatch(kKeyMessage);  // the list is empty now: the page closes
  EXPECT_FALSE(LeftIsMsgPage());
  EXPECT_EQ(LeftGroupType(), kLeftNav);
}

TEST_F(DispatcherTest, ALeftKeyWhileMsgIsOpenClosesItAndActsOnTheRestoredPage) {
  SelectLeftGroup(kLeftFpl, 0);
  Left(kLeftFpl).mask = kKeyLeftInnerForward;
  AddMessage("ONE");
  Dispatch(kKeyMessage);
  ASSERT_TRUE(LeftIsMsgPage());
  Dispatch(kKeyLeftInnerForward);
  EXPECT_EQ(LeftGroupType(), kLeftFpl);
  EXPECT_EQ(g_calls, (Calls{{'L', kLeftFpl, 256}}));
  // A right-side key closes it too; the left outer knob then steps from the restored group.
  Dispatch(kKeyMessage);
  Dispatch(kKeyRightInnerBack);
  EXPECT_EQ(LeftGroupType(), kLeftFpl);
  Dispatch(kKeyMessage);
  Dispatch(kKeyLeftOuterForward);
  EXPECT_EQ(LeftGroupType(), kLeftNav);
  // The Direct-To key closes it before opening its page.
  Dispatch(kKeyMessage);
  Dispatch(kKeyDirectTo);
  EXPECT_EQ(LeftGroupType(), kLeftDirectTo);
  EXPECT_EQ(LayoutMode(), kLayoutSplit);
}

TEST_F(DispatcherTest, AFullMessageListDropsTheOldest) {
  for (int i = 0; i < kMaxMessages + 3; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "MESSAGE %d", i);
    AddMessage(text);
  }
  EXPECT_EQ(MessageCount(), kMaxMessages);
  char text[kMaxTextChars + 1];
  std::string last;
  while (TakeNewestMessage(text)) last = text;
  EXPECT_EQ(last, "MESSAGE 3");  // 0, 1 and 2 were pushed out
  // A text longer than a row is cut to it.
  AddMessage("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ASSERT_TRUE(TakeNewestMessage(text));
  EXPECT_EQ(std::string(text), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(DispatcherTest, MsgPendingExpiresAfterThirtySecondsEvenIfNeverRead) {
  AddMessage("OBS WPT \a 200NM");
  EXPECT_EQ(Row(6).substr(14, 3), "MSG");
  EXPECT_EQ(Attr(6, 14), kAttrBlinkInverse);
  Advance(29999);
  RefreshStatusLine();
  EXPECT_TRUE(MsgPending());
  Advance(1);
  RefreshStatusLine();
  EXPECT_FALSE(MsgPending());
  EXPECT_EQ(Row(6).substr(14, 3), "   ");
  EXPECT_EQ(MessageCount(), 1);  // the message itself stays on the list
}

TEST_F(DispatcherTest, ATemporaryTextShowsForFiveSecondsThenTheModeComesBack) {
  ShowStatusText(" DUP IDENT ");
  EXPECT_EQ(Row(6).substr(6, 11), " DUP IDENT ");
  EXPECT_EQ(Attr(6, 6), kAttrInverse);
  Advance(4999);
  RefreshStatusLine();
  EXPECT_EQ(Row(6).substr(6, 11), " DUP IDENT ");
  Advance(1);
  RefreshStatusLine();
  EXPECT_EQ(Row(6).substr(5, 13), " ENR-LEG     ");
  EXPECT_EQ(Attr(6, 6), kAttrSmall);
  EXPECT_EQ(Attr(6, 14), 0u);
}

TEST_F(DispatcherTest, EntPromptsBlinkUnlessMsgIsPending) {
  SetEntPromptA(true);
  EXPECT_EQ(Row(6).substr(14, 3), "ENT");
  SetEntPromptB(true);
  SetEntPromptA(false);
  EXPECT_EQ(Row(6).substr(14, 3), "ENT");  // prompt B still on
  AddMessage("X");
  EXPECT_EQ(Row(6).substr(14, 3), "MSG");
  SetMsgPending(false);
  EXPECT_EQ(Row(6).substr(14, 3), "ENT");
  SetEntPromptB(false);
  EXPECT_EQ(Row(6).substr(14, 3), "   ");

  // Leaving MOD with the left outer knob turns prompt A off.
  SelectLeftGroup(kLeftMod, 0);
  SetEntPromptA(true);
  Dispatch(kKeyLeftOuterForward);
  EXPECT_FALSE(EntPromptOn());
}

TEST_F(DispatcherTest, TheCombinedMapShowsMsgInsideTheMapAndNoModeText) {
  SelectLeftGroup(kLeftNav, 5);
  SelectRightGroup(kRightNav, 5);
  ASSERT_TRUE(CombinedMapShown());
  PutText(6, 0, 0, "%-23s", "MAP LINE");
  Publish();
  AddMessage("X");
  EXPECT_EQ(Row(5).substr(8, 3), "MSG");
  EXPECT_EQ(Row(6), "MAP LINE               ");
}

TEST_F(DispatcherTest, NothingIsDrawnOutsideTheOperatingState) {
  SetDeviceState(kDeviceSelfTest);
  PutText(6, 0, 0, "%-23s", "SELF TEST");
  Publish();
  ShowStatusText("HELLO");
  SetEntPromptA(true);
  EXPECT_EQ(Row(6), "SELF TEST              ");
}

}  // namespace
}  // namespace dispatcher_test

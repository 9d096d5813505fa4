// The character screen: formatted writes and their clamps, attributes, reading back, and the
// whole-buffer copies between the back, published and saved screens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/screen_buffer.h"

namespace {

// Reads a whole row back as a string: the buffer has one byte more than the row so ReadText can
// terminate after copying columns 0 through kScreenColumns - 1.
std::string Row(int row) {
  char text[kScreenColumns + 1];
  ReadText(row, 0, kScreenColumns - 1, text);
  return text;
}

class ScreenBufferTest : public ::testing::Test {
 protected:
  // Restoring from a blank buffer clears both the back and the published screens; the table tests
  // below call SetUp again so that each case starts from a blank screen.
  void SetUp() override {
    ScreenBuffer blank;
    FillBlank(&blank);
    RestoreScreenFrom(&blank);  // back and published buffers blank
  }
};

struct PutTextCase {
  const char* name;
  int row, col;
  const char* text;
  int expect_row;
  const char* expect_line;  // the whole row after the write
};

TEST_F(ScreenBufferTest, PutTextClampsAndCuts) {
  // Row 9 is clamped to the last row, 6, and column -4 to 0; "ABCDE" at column 20 keeps only
  // "ABC", in columns 20 to 22.
  const PutTextCase cases[] = {
      {"cut at the end of the row", 3, 20, "ABCDE", 3, "                    ABC"},
      {"row and column clamped", 9, -4, "XY", 6, "XY                     "},
      {"negative row clamped", -2, 5, "Q", 0, "     Q                 "},
      {"longer than 23 cut to 23", 1, 0, "0123456789012345678901234567", 1,
       "01234567890123456789012"},
      {"column past the row writes nothing", 2, 23, "Z", 2, "                       "},
  };
  for (const PutTextCase& c : cases) {
    SetUp();
    PutText(c.row, c.col, 0x40000000u, "%s", c.text);
    EXPECT_EQ(Row(c.expect_row), c.expect_line) << c.name;
  }
  // Nothing spills into the next row.
  SetUp();
  // The two characters cut from the end of row 3 must not wrap into row 4.
  PutText(3, 20, 0, "ABCDE");
  EXPECT_EQ(Row(4), std::string(23, ' '));
}

TEST_F(ScreenBufferTest, PutTextSetsAttributesOfWrittenCellsOnly) {
  SetAttr(2, 0, 23, kAttrBlink);
  // "%d%c" with 12 and 'X' writes "12X" into columns 4 to 6, so only those cells take the inverse
  // attribute and columns 3 and 7 keep blink.
  PutText(2, 4, kAttrInverse, "%d%c", 12, 'X');
  EXPECT_EQ(GetAttr(2, 3), kAttrBlink);
  EXPECT_EQ(GetAttr(2, 4), kAttrInverse);
  EXPECT_EQ(GetAttr(2, 6), kAttrInverse);
  EXPECT_EQ(GetAttr(2, 7), kAttrBlink);
  // An empty result changes nothing, not even attributes.
  PutText(2, 4, 0, "%s", "");
  EXPECT_EQ(GetAttr(2, 4), kAttrInverse);
  // The '1' written by the earlier "12X" is still there, since the empty write stored nothing.
  EXPECT_EQ(GetChar(2, 4), '1');
}

TEST_F(ScreenBufferTest, PutTextKeepsCodePage1251Bytes) {
  PutText(0, 0, 0, "%c", kCharDegree);
  EXPECT_EQ(GetChar(0, 0), kCharDegree);
}

TEST_F(ScreenBufferTest, SetAttrReplacesAndStaysInsideTheScreen) {
  SetAttr(1, 0, 3, kAttrBlink);
  SetAttr(1, 1, 1, kAttrInverse);  // replaces, does not combine
  EXPECT_EQ(GetAttr(1, 0), kAttrBlink);
  EXPECT_EQ(GetAttr(1, 1), kAttrInverse);
  // A count of zero or below sets no cell, so columns 5 and 6 keep attribute 0.
  SetAttr(1, 5, 0, kAttrBlink);
  SetAttr(1, 6, -3, kAttrBlink);
  EXPECT_EQ(GetAttr(1, 5), 0u);
  EXPECT_EQ(GetAttr(1, 6), 0u);
  // A count running past the last cell stops there; positions off the screen do nothing.
  SetAttr(6, 20, 1000, kAttrSmall);
  EXPECT_EQ(GetAttr(6, 22), kAttrSmall);
  SetAttr(7, 0, 5, kAttrSmall);
  SetAttr(-1, 0, 5, kAttrSmall);
  EXPECT_EQ(GetAttr(7, 0), 0u);
  // Reading a position off the screen gives 0 rather than a character.
  EXPECT_EQ(GetChar(-1, 0), 0);
  // Column 23 lies past the last column, so this write must not disturb column 22 or the next row.
  PutChar(0, 23, 'X');
  PutChar(0, 22, 'Y');
  EXPECT_EQ(GetChar(0, 22), 'Y');
}

TEST_F(ScreenBufferTest, ReadTextCopiesColumnsAndTerminates) {
  PutText(5, 0, 0, "ABCDEFGHIJKLMNOPQRSTUVW");
  char text[32];
  // Both column bounds are inclusive, so 2 to 4 gives three characters; an end before the start
  // gives an empty string, and an end past the row stops at column 22.
  ReadText(5, 2, 4, text);
  EXPECT_STREQ(text, "CDE");
  ReadText(5, 4, 2, text);
  EXPECT_STREQ(text, "");
  ReadText(5, 20, 40, text);
  EXPECT_STREQ(text, "UVW");
  ReadText(9, 0, 3, text);
  EXPECT_STREQ(text, "");
}

TEST_F(ScreenBufferTest, ClearScreenBlanksCharactersAndAttributesNotColours) {
  // The colour is set before the clear to show that ClearScreen leaves colours alone.
  MutableBackBuffer().cells[0].text_colour = 0x00FF00;
  PutText(0, 0, kAttrInverse, "HELLO");
  PutText(6, 10, kAttrBlink, "X");
  ClearScreen();
  for (int r = 0; r < kScreenRows; ++r) EXPECT_EQ(Row(r), std::string(23, ' ')) << r;
  EXPECT_EQ(GetAttr(0, 0), 0u);
  EXPECT_EQ(GetAttr(6, 10), 0u);
  EXPECT_EQ(BackBuffer().cells[0].text_colour, 0x00FF00u);
}

TEST_F(ScreenBufferTest, PublishedBufferChangesOnlyOnPublish) {
  PutText(0, 0, 0, "NAV");
  ScreenBuffer shown;
  // Before Publish the published copy still holds the blank screen from SetUp.
  CopyPublished(&shown);
  EXPECT_EQ(shown.cells[0].character, ' ');
  Publish();
  CopyPublished(&shown);
  EXPECT_EQ(shown.cells[0].character, 'N');
  EXPECT_EQ(shown.cells[0].text_colour, kDefaultTextColour);
  EXPECT_EQ(shown.cells[0].background_colour, kDefaultBackgroundColour);
}

TEST_F(ScreenBufferTest, RestoreScreenPutsBackTheSavedPageAndItsColours) {
  PutText(0, 0, 0, "PAGE");
  Publish();
  SaveScreen();
  // An overlay is drawn and the brightness changes meanwhile.
  PutText(0, 0, kAttrInverse, "MSG!");
  MutableBackBuffer().cells[0].text_colour = 0x0C8A0C;
  Publish();
  // Restoring brings back the characters, attributes and colours as they were at SaveScreen, in
  // both the back and the published buffers.
  RestoreScreen();
  ScreenBuffer shown;
  CopyPublished(&shown);
  EXPECT_EQ(Row(0).substr(0, 4), "PAGE");
  EXPECT_EQ(GetAttr(0, 0), 0u);
  EXPECT_EQ(shown.cells[0].character, 'P');
  EXPECT_EQ(shown.cells[0].text_colour, kDefaultTextColour);
  EXPECT_EQ(BackBuffer().cells[0].text_colour, kDefaultTextColour);
}

TEST_F(ScreenBufferTest, SaveToAndRestoreFromCallerBuffer) {
  PutText(3, 3, 0, "ONE");
  Publish();
  ScreenBuffer mine;
  SaveScreenTo(&mine);
  PutText(3, 3, 0, "TWO");
  Publish();
  RestoreScreenFrom(&mine);
  EXPECT_EQ(Row(3).substr(3, 3), "ONE");
  // InitBackBuffer after a restore leaves the restored text in place.
  InitBackBuffer();
  EXPECT_EQ(Row(3).substr(3, 3), "ONE");
}

}  // namespace

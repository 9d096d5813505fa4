#include "navdb/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  LineCursor c = LinesOf(text.data(), text.size());
  std::string_view line;
  while (NextLine(&c, &line)) out.emplace_back(line);
  return out;
}

TEST(TextLines, SplitsCrLfAndLfAndALastLineWithoutBreak) {
  EXPECT_EQ(Lines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Lines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(Lines(""), std::vector<std::string>{});
  EXPECT_EQ(Lines("x\ry\n"), std::vector<std::string>{"x\ry"});
  EXPECT_EQ(CountLines("a\r\nb\nc", 6), 3u);
  EXPECT_EQ(CountLines("a\r\n", 3), 1u);
}

TEST(TextLines, RecordCountTrailer) {
  struct Row {
    std::string file;
    uint32_t count;
  };
  const Row rows[] = {
      {"line\r\n00001A2F\r\n", 0x1A2F},
      {"00000003\r\n", 3},
      {"line\n00000003\n", 3},       // LF only: all eight digits are read
      {"x\r\n0FFFFFFF\r\n", 0xFFFFFFF},
      {"x\r\n10000005\r\n", 5},      // counts of 2^28 and more lose their first digit
      {"0003\r\n", 0},               // shorter than nine bytes
      {"no trailer at all\r\n", 0},  // no digits where the trailer should be
      {"", 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ParseRecordCount(r.file.data(), r.file.size()), r.count) << r.file;
  }
}

}  // namespace

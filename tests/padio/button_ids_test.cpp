// Button id stepping on the configuration screen and the button table of one device.
#include <gtest/gtest.h>

#include <vector>

#include "button_ids.h"

namespace padio {
namespace {

std::vector<int> ForwardCycle(int buttons, int hats) {
  std::vector<int> ids = {0};
  for (int id = NextButtonId(0, buttons, hats); id != 0 && ids.size() < 300;
       id = NextButtonId(id, buttons, hats))
    ids.push_back(id);
  return ids;
}

TEST(ButtonIds, TwelveButtonsAndOneHat) {
  std::vector<int> expected;
  for (int b = 0; b < 12; ++b) expected.push_back(b);
  for (int d = 200; d <= 207; ++d) expected.push_back(d);
  EXPECT_EQ(ForwardCycle(12, 1), expected);
}

TEST(ButtonIds, CyclesForEveryShape) {
  struct Row { int buttons, hats; std::vector<int> tail; } rows[] = {
      {2, 0, {0, 1, 200}},  // without hats the cycle still passes 200 once
      {1, 2, {0, 200, 201, 202, 203, 204, 205, 206, 207, 210, 211, 212, 213, 214, 215, 216, 217}},
  };
  for (const Row& r : rows) EXPECT_EQ(ForwardCycle(r.buttons, r.hats), r.tail);
  const std::vector<int> four = ForwardCycle(3, 4);
  EXPECT_EQ(four.size(), 3u + 32u);
  EXPECT_EQ(four.back(), 237);
}

TEST(ButtonIds, PreviousRetracesTheCycle) {
  const int shapes[][2] = {{12, 1}, {2, 0}, {0, 0}, {0, 1}, {128, 4}, {5, 3}};
  for (const auto& s : shapes) {
    const std::vector<int> ids = ForwardCycle(s[0], s[1]);
    for (size_t i = 0; i < ids.size(); ++i) {
      const int before = ids[(i + ids.size() - 1) % ids.size()];
      EXPECT_EQ(PreviousButtonId(ids[i], s[0], s[1]), before)
          << s[0] << " buttons, " << s[1] << " hats, from " << ids[i];
    }
  }
}

TEST(ButtonIds, BackFromZeroWithoutHatsNamesNoMissingButton) {
  // 10 H + 197 would be 197 here: neither a button of a 12-button stick nor a hat direction.
  EXPECT_EQ(PreviousButtonId(0, 12, 0), 200);
  EXPECT_EQ(PreviousButtonId(0, 12, 2), 217);
}

TEST(ButtonIds, TableRebuildsHatsOnlyWhenTheyMove) {
  ButtonTable t;
  ClearButtonTable(&t);
  const int32_t buttons[3] = {1, 0, 1};
  int32_t hats[2] = {9000, -1};
  RebuildButtonTable(&t, buttons, 3, hats, 2);
  EXPECT_EQ(t.state[0], 1);
  EXPECT_EQ(t.state[1], 0);
  EXPECT_EQ(t.state[2], 1);
  EXPECT_EQ(t.state[202], 1);
  for (int id = 210; id < 218; ++id) EXPECT_EQ(t.state[id], 0);
  hats[0] = 31500;
  hats[1] = 18000;
  RebuildButtonTable(&t, buttons, 2, hats, 2);  // button 2 no longer listed
  EXPECT_EQ(t.state[2], 0);
  EXPECT_EQ(t.state[202], 0);
  EXPECT_EQ(t.state[207], 1);
  EXPECT_EQ(t.state[214], 1);
  hats[0] = 99999;  // a reading outside the circle counts as centred
  RebuildButtonTable(&t, buttons, 2, hats, 2);
  for (int id = 200; id < 208; ++id) EXPECT_EQ(t.state[id], 0);
}

}  // namespace
}  // namespace padio

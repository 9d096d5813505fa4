// The `key` table against the navigator's mouse table: every control name, clicked at its
// binding's point with its binding's kind, reaches the area that queues the expected code.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauge_interface.h"
#include "key_table.h"
#include "mouse_routing.h"
#include "screen_text.h"

namespace host {
namespace {

// Every Handler appends the code it picked here. Each check clears it first and then expects
// exactly one entry, which shows exactly one handler ran.
std::vector<int> g_codes;

// The navigator's areas: the code each queues for each click kind (-1: not accepted).
struct Area {
  PIXBOX box;
  int left, right, wheel_up, wheel_down;
};
const Area kAreas[] = {
    {{381, 20, 12, 12}, 0, -1, -1, -1},         {{369, 20, 12, 12}, 4, -1, -1, -1},
    {{393, 20, 12, 12}, 2, -1, -1, -1},         {{339, 83, 37, 51}, 64, 16, 32, 64},
    {{407, 83, 27, 51}, 32, 8, 32, 64},         {{2, 83, 36, 51}, 512, 4096, 256, 512},
    {{63, 83, 37, 51}, 256, 8192, 256, 512},    {{304, 119, 23, 12}, 128, -1, -1, -1},
    {{208, 118, 23, 13}, 1024, -1, -1, -1},     {{376, 56, 20, 10}, 2048, -1, -1, -1},
    {{385, 106, 12, 12}, 0x4000, -1, -1, -1},   {{256, 121, 22, 10}, 0x8000, -1, -1, -1},
    {{42, 56, 22, 10}, 0x10000, -1, -1, -1},    {{112, 120, 21, 11}, 0x20000, -1, -1, -1}};
// Fourteen areas, which gives MakeTable the index sequence 0 to 13.
constexpr int kAreaCount = sizeof kAreas / sizeof kAreas[0];

// There is one function per area because a MOUSERECT holds a bare function pointer with no room
// for context, so the template index is how the handler finds its Area. It tests the kinds in the
// order left, right, wheel up, and takes wheel down otherwise; a wheel-up click at 420,100 in area
// 4 queues 32.
template <int I>
BOOL32 FSAPI Handler(PIXPOINT*, FLAGS32 flags) {
  const Area& a = kAreas[I];
  int code = (flags & MOUSE_LEFTSINGLE) ? a.left : (flags & MOUSE_RIGHTSINGLE) ? a.right
           : (flags & MOUSE_WHEEL_UP) ? a.wheel_up : a.wheel_down;
  g_codes.push_back(code);
  return 1;
}

// Wraps the areas in one parent that covers 441 by 142 and has no handler or kinds. A click inside
// it but outside every child, such as 200,50, therefore finds no area.
template <int... I>
std::vector<MOUSERECT> MakeTable(std::integer_sequence<int, I...>) {
  std::vector<MOUSERECT> t;
  t.push_back({MOUSE_RECT_PARENT, {0, 0, 441, 142}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr});
  // A kind whose code is -1 gets no flag, so routing passes that kind over. A right click at
  // 387,26 lands in area 0, which takes only left clicks, and gives NoArea.
  auto flags = [](const Area& a) {
    FLAGS32 f = 0;
    if (a.left >= 0) f |= MOUSE_LEFTSINGLE;
    if (a.right >= 0) f |= MOUSE_RIGHTSINGLE;
    if (a.wheel_up >= 0) f |= MOUSE_WHEEL_UP;
    if (a.wheel_down >= 0) f |= MOUSE_WHEEL_DOWN;
    return f;
  };
  (t.push_back({MOUSE_RECT_CHILD, kAreas[I].box, CURSOR_HAND, 0, flags(kAreas[I]), 0, &Handler<I>,
                nullptr}),
   ...);
  t.push_back({MOUSE_RECT_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr});
  t.push_back({MOUSE_RECT_EOL, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr});
  return t;
}

struct Expected {
  const char* key;
  int code;
};
// The binding's kind picks which of an area's codes arrives: right-outer+ is a right click on area
// 4 (8), while right-inner+ is a left click there (32).
const Expected kExpected[] = {
    {"power", 0},           {"dimmer", 4},          {"brighter", 2},
    {"right-outer+", 8},    {"right-outer-", 16},   {"right-inner+", 32},
    {"right-inner-", 64},   {"left-outer+", 8192},  {"left-outer-", 4096},
    {"left-inner+", 256},   {"left-inner-", 512},   {"right-crsr", 2048},
    {"left-crsr", 0x10000}, {"ent", 128},           {"clr", 0x8000},
    {"dto", 1024},          {"pull-scan", 0x4000},  {"msg", 0x20000}};

TEST(KeyRouting, EveryControlQueuesItsCode) {
  std::vector<MOUSERECT> table = MakeTable(std::make_integer_sequence<int, kAreaCount>());
  int count = 0;
  // KeyBindings reports how many bindings exist; matching the 18 expected rows means no binding
  // goes unchecked.
  KeyBindings(&count);
  EXPECT_EQ(count, static_cast<int>(sizeof kExpected / sizeof kExpected[0]));
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.key);
    const KeyBinding* k = FindKeyBinding(e.key);
    ASSERT_NE(k, nullptr);
    g_codes.clear();
    EXPECT_EQ(RouteClick(table.data(), k->x, k->y, k->click), ClickResult::Handled);
    ASSERT_EQ(g_codes.size(), 1u);
    EXPECT_EQ(g_codes[0], e.code);
  }
  EXPECT_EQ(FindKeyBinding("alt"), nullptr);  // the printed ALT button has no area
}

TEST(KeyRouting, WheelAndKindsAndMisses) {
  std::vector<MOUSERECT> table = MakeTable(std::make_integer_sequence<int, kAreaCount>());
  struct Click {
    int x, y;
    uint32_t kind;
    int code;  // -1: no area takes it
  } clicks[] = {
      {420, 100, MOUSE_WHEEL_UP, 32},      {350, 100, MOUSE_WHEEL_DOWN, 64},
      {10, 90, MOUSE_WHEEL_UP, 256},       {80, 90, MOUSE_WHEEL_UP, 256},
      {10, 90, MOUSE_LEFTSINGLE, 512},     {387, 26, MOUSE_RIGHTSINGLE, -1},
      {387, 26, MOUSE_WHEEL_UP, -1},       {200, 50, MOUSE_LEFTSINGLE, -1},
      {441, 142, MOUSE_LEFTSINGLE, -1},    {-5, 90, MOUSE_LEFTSINGLE, -1},
      {338, 100, MOUSE_LEFTSINGLE, -1},    {339, 100, MOUSE_LEFTSINGLE, 64},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    g_codes.clear();
    ClickResult r = RouteClick(table.data(), c.x, c.y, c.kind);
    // The misses cover points outside the parent (-5,90 and its far corner 441,142), a point one
    // pixel left of area 3 (338,100), and kinds the hit area does not accept.
    if (c.code < 0) {
      EXPECT_EQ(r, ClickResult::NoArea);
      EXPECT_TRUE(g_codes.empty());
    } else {
      EXPECT_EQ(r, ClickResult::Handled);
      ASSERT_EQ(g_codes.size(), 1u);
      EXPECT_EQ(g_codes[0], c.code);
    }
  }
}

TEST(KeyRouting, ParentHandlerTakesWhatNoChildTakes) {
  // Statics instead of captures keep the lambda captureless, so it converts to the plain function
  // pointer that MOUSERECT stores.
  static int parent_calls = 0;
  static PIXPOINT seen{};
  // Returning 0 is what makes RouteClick report Declined instead of Handled.
  auto parent = [](PIXPOINT* p, FLAGS32) -> BOOL32 {
    ++parent_calls;
    seen = *p;
    return 0;
  };
  MOUSERECT table[] = {
      {MOUSE_RECT_PARENT, {10, 10, 100, 50}, CURSOR_NONE, 0, MOUSE_LEFTSINGLE, 0, parent, nullptr},
      {MOUSE_RECT_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
      {MOUSE_RECT_EOL, {}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr}};
  EXPECT_EQ(RouteClick(table, 15, 20, MOUSE_LEFTSINGLE), ClickResult::Declined);
  EXPECT_EQ(parent_calls, 1);
  EXPECT_EQ(seen.x, 5);  // relative to the box
  EXPECT_EQ(seen.y, 10);
  // x 5 lies left of the box, which starts at x 10; a right click is not among the parent's kinds;
  // a null table holds no areas.
  EXPECT_EQ(RouteClick(table, 5, 20, MOUSE_LEFTSINGLE), ClickResult::NoArea);
  EXPECT_EQ(RouteClick(table, 15, 20, MOUSE_RIGHTSINGLE), ClickResult::NoArea);
  EXPECT_EQ(RouteClick(nullptr, 1, 1, MOUSE_LEFTSINGLE), ClickResult::NoArea);
}

// Each row pairs a screen byte with the UTF-8 that AppendScreenChar must add; bytes with no
// mapping, such as 8, 127 and 0x98, become '?'.
TEST(ScreenText, CodePage1251AndSymbols) {
  struct Row {
    unsigned char c;
    const char* utf8;
  } rows[] = {{0, " "},      {1, "\u2460"},  {7, "\u2466"},  {8, "?"},      {'A', "A"},
              {127, "?"},    {0x98, "?"},    {0xB0, "\u00B0"}, {0xA9, "\u00A9"}, {0xC0, "\u0410"},
              {0xFF, "\u044F"}, {0xA8, "\u0401"}, {0xB8, "\u0451"}, {0x88, "\u20AC"}, {0xB9, "\u2116"}};
  // A fresh string for each row means only that one byte's output is compared.
  for (const Row& r : rows) {
    std::string s;
    AppendScreenChar(r.c, &s);
    EXPECT_EQ(s, r.utf8) << static_cast<int>(r.c);
  }
}

TEST(ScreenText, AttributeLettersAndNumbers) {
  EXPECT_EQ(AttributeLetter(0), '.');
  EXPECT_EQ(AttributeLetter(0xC0000000u), 'X');
  EXPECT_EQ(AttributeLetter(0x06000000u), 't');
  EXPECT_EQ(AttributeLetter(0x02000000u), '?');
  // FormatNumber prints no exponent and no trailing zeros, rounds 0.1 + 0.2 to 0.3, and turns
  // negative zero and tiny negatives into 0.
  EXPECT_EQ(FormatNumber(0), "0");
  EXPECT_EQ(FormatNumber(-0.0), "0");
  EXPECT_EQ(FormatNumber(-0.0000001), "0");
  EXPECT_EQ(FormatNumber(1.5), "1.5");
  EXPECT_EQ(FormatNumber(-12.000125), "-12.000125");
  EXPECT_EQ(FormatNumber(1e15), "1000000000000000");
  EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace host

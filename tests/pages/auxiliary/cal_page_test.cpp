// CAL 4 through the dispatcher: the defaults, digits wrapping, the angle against the formula.
#include <cmath>
#include <string>

#include "pages/auxiliary/cal_page.h"
#include "pages/page_fixture.h"

namespace guidance_test {
namespace {

using CalPageTest = PageTest;

const std::string kDeg(1, static_cast<char>(176));

void ToCal() {
  kCalPageGroup.handler(kEventInitialise);
  while (LeftGroupType() != kLeftCal) Dispatch(kKeyLeftOuterForward);
  Dispatch(kEventTick);
}

// The angle row as the pilot should see it, from the flight path angle typed independently:
// tan(angle) = climb rate / ground speed, both in metres per second.
std::string AngleRow(int gs_kt, int fpm) {
  double angle = gs_kt < 1 ? 90.0 : std::atan2(fpm * 0.3048 / 60.0, gs_kt * 1852.0 / 3600.0) * 180.0 / kPi;
  char text[32];
  std::snprintf(text, sizeof text, "ANGLE:%2d.%d", static_cast<int>(angle),
                static_cast<int>(angle * 10) % 10);
  return text + kDeg;
}

TEST_F(CalPageTest, DefaultsAndDigitStepsWrapWithTheAngleFollowing) {
  ToCal();
  EXPECT_EQ(LeftRow(0), " VNV ANGLE ");
  EXPECT_EQ(LeftRow(2), "GS:   160KT");
  EXPECT_EQ(LeftRow(3), "FPM:   0800");
  EXPECT_EQ(LeftRow(4), "ANGLE: 2.8" + kDeg);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "CAL 4");
  EXPECT_EQ(g_cal_page_mask, static_cast<uint32_t>(kKeyLeftCursor));

  Dispatch(kKeyLeftCursor);
  EXPECT_EQ(g_cal_page_mask, static_cast<uint32_t>(kKeyLeftCursor | kLeftOuterKnob | kLeftInnerKnob));
  // Each row: the keys turned, then the ground speed and vertical speed rows and the angle.
  struct Case {
    std::initializer_list<int> keys;
    const char* gs_row;
    const char* fpm_row;
    int gs, fpm;
  };
  const Case cases[] = {
      {{kKeyLeftInnerBack}, "GS:   060KT", "FPM:   0800", 60, 800},
      {{kKeyLeftInnerBack}, "GS:   960KT", "FPM:   0800", 960, 800},  // 0 -> 9, others kept
      {{kKeyLeftInnerForward}, "GS:   060KT", "FPM:   0800", 60, 800},
      // Tens down six times: ground speed 000, the angle is 90.
      {{kKeyLeftOuterForward, kKeyLeftInnerBack, kKeyLeftInnerBack, kKeyLeftInnerBack,
        kKeyLeftInnerBack, kKeyLeftInnerBack, kKeyLeftInnerBack},
       "GS:   000KT", "FPM:   0800", 0, 800},
      {{kKeyLeftInnerForward}, "GS:   010KT", "FPM:   0800", 10, 800},
      // Back past the first digit wraps to the units of the vertical speed.
      {{kKeyLeftOuterBack, kKeyLeftOuterBack, kKeyLeftInnerBack}, "GS:   010KT", "FPM:   0809", 10, 809},
      // Forward past the last digit wraps to the hundreds of the ground speed.
      {{kKeyLeftOuterForward, kKeyLeftInnerForward}, "GS:   110KT", "FPM:   0809", 110, 809},
  };
  for (const Case& c : cases) {
    for (int key : c.keys) Dispatch(key);
    Dispatch(kEventTick);
    EXPECT_EQ(LeftRow(2), c.gs_row);
    EXPECT_EQ(LeftRow(3), c.fpm_row);
    EXPECT_EQ(LeftRow(4), AngleRow(c.gs, c.fpm)) << c.gs_row << " " << c.fpm_row;
  }
  EXPECT_EQ(LeftRow(6).substr(0, 5), " CRSR");
  EXPECT_EQ(GetAttr(2, 6), kAttrInverse);  // the cursor on the hundreds of the ground speed
  EXPECT_EQ(GetAttr(2, 7), 0u);
  Dispatch(kKeyLeftCursor);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "CAL 4");
  EXPECT_EQ(GetAttr(2, 6), 0u);
}

}  // namespace
}  // namespace guidance_test

// CAL 4: ground speed and vertical speed set digit by digit, the flight path angle they give.
#include "pages/auxiliary/cal_page.h"

#include <cmath>

#include "core/key_event.h"
#include "core/page_services.h"
#include "display/screen_buffer.h"

namespace {

constexpr uint32_t kCursorOffMask = kKeyLeftCursor;
// With the cursor on, both left knobs reach the handler as well; with it off, only CRSR does.
constexpr uint32_t kCursorOnMask = kKeyLeftCursor | kLeftOuterKnob | kLeftInnerKnob;

constexpr int32_t kDefaultGroundSpeed = 160;
constexpr int32_t kDefaultVerticalSpeed = 800;
// Both speeds go to metres per second (0.00508 is 0.3048/60), so atan2 compares like units.
constexpr double kMetresPerSecPerKnot = 0.5144444575427494;
constexpr double kMetresPerSecPerFpm = 0.00508;
constexpr double kDegreesPerRadian = 57.29577791868205;

// The seven digits in cursor order: three of the ground speed (row 2), four of the vertical
// speed (row 3), each with its screen cell and its place value.
struct DigitCell {
  int row;
  int col;
  int32_t place;
  bool ground_speed;
};
// Columns follow Draw's formats: "GS:" padded to 6 puts the three digits at columns 6-8, and
// "FPM:" padded to 7 puts the four digits at 7-10.
constexpr DigitCell kDigits[] = {
    {2, 6, 100, true}, {2, 7, 10, true}, {2, 8, 1, true},
    {3, 7, 1000, false}, {3, 8, 100, false}, {3, 9, 10, false}, {3, 10, 1, false},
};
constexpr int kDigitCount = static_cast<int>(sizeof kDigits / sizeof kDigits[0]);

struct CalState {
  int32_t ground_speed;
  int32_t vertical_speed;
  bool cursor;
  int digit;  // index into kDigits
};
CalState g_cal = {kDefaultGroundSpeed, kDefaultVerticalSpeed, false, 0};

void Draw() {
  for (int row = 0; row < 6; ++row) SetAttr(row, 0, 11, 0);
  SetAttr(6, 0, 5, 0);
  PutText(0, 0, 0, " VNV ANGLE ");
  PutText(1, 0, 0, "%-11s", "");
  PutText(2, 0, 0, "%-6s%03dKT", "GS:", static_cast<int>(g_cal.ground_speed));
  PutText(3, 0, 0, "%-7s%04d", "FPM:", static_cast<int>(g_cal.vertical_speed));
  double angle = DescentAngle(g_cal.ground_speed, g_cal.vertical_speed);
  int whole = static_cast<int>(std::floor(angle));
  // Tenths are cut, not rounded: the defaults (160 kt = 82.31 m/s, 800 fpm = 4.064 m/s) give 2.83
  // degrees, shown as " 2.8".
  int tenths = static_cast<int>(std::floor(angle * 10)) % 10;
  PutText(4, 0, 0, "%-6s%2d.%d%c", "ANGLE:", whole, tenths, static_cast<char>(kCharDegree));
  PutText(5, 0, 0, "%-11s", "");
  if (g_cal.cursor) {
    PutText(6, 0, 0, " CRSR");
    SetAttr(6, 1, 4, kAttrInverse);
    const DigitCell& d = kDigits[g_cal.digit];
    SetAttr(d.row, d.col, 1, kAttrInverse);
  } else {
    PutText(6, 0, 0, "CAL 4");
  }
}

// Steps one decimal digit of value, wrapping 9 -> 0 and 0 -> 9; the other digits stay.
int32_t StepDigit(int32_t value, int32_t place, int step) {
  // Example: 190 at place 10 with step +1 has digit 9, next 0, and gives 190 - 90 = 100; the same
  // value with step -1 gives 180.
  int32_t digit = (value / place) % 10;
  int32_t next = (digit + step + 10) % 10;
  return value + (next - digit) * place;
}

}  // namespace

double DescentAngle(int32_t ground_speed_kt, int32_t vertical_speed_fpm) {
  // Ground speed digits can be set to 000, and that case answers 90 without calling atan2.
  if (ground_speed_kt < 1) return 90.0;
  return std::atan2(vertical_speed_fpm * kMetresPerSecPerFpm, ground_speed_kt * kMetresPerSecPerKnot) *
         kDegreesPerRadian;
}

uint32_t g_cal_page_mask = kCursorOffMask;

constinit const PageGroup kCalPageGroup = {kLeftCal, CalPageHandler, &g_cal_page_mask, kNoticePowerOn};

int CalPageHandler(int code) {
  switch (code) {
    case kEventInitialise:
      // The power-on reset puts back 160 kt and 800 fpm and turns the cursor off.
      g_cal = CalState{kDefaultGroundSpeed, kDefaultVerticalSpeed, false, 0};
      g_cal_page_mask = kCursorOffMask;
      return kPageDone;
    case kEventTick:
      Draw();
      return kPageDone;
    case kKeyLeftCursor:
      g_cal.cursor = !g_cal.cursor;
      // Every toggle starts again at the first digit, the hundreds of the ground speed.
      g_cal.digit = 0;
      g_cal_page_mask = g_cal.cursor ? kCursorOnMask : kCursorOffMask;
      break;
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack: {
      if (!g_cal.cursor) return kPageDone;
      const DigitCell& d = kDigits[g_cal.digit];
      int step = code == kKeyLeftInnerForward ? 1 : -1;
      int32_t& value = d.ground_speed ? g_cal.ground_speed : g_cal.vertical_speed;
      value = StepDigit(value, d.place, step);
      break;
    }
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
      if (!g_cal.cursor) return kPageDone;
      // Adding kDigitCount - 1 steps back one place without a negative modulo: digit 0 goes to 6.
      g_cal.digit = (g_cal.digit + (code == kKeyLeftOuterForward ? 1 : kDigitCount - 1)) % kDigitCount;
      break;
    // Unhandled codes answer without redrawing; handled keys break out to the Draw below.
    default:
      return kPageDone;
  }
  Draw();
  return kPageDone;
}

// The rows of NAV 1-4 and the combined NAV 1.
#include "pages/nav/nav_page_rows.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "display/screen_buffer.h"
#include "display/text_helpers.h"
#include "guidance/active_route.h"
#include "guidance/guidance_step.h"
#include "guidance/nav_math.h"
#include "guidance/nav_mode.h"
#include "guidance/vertical_nav.h"
#include "navdb/database.h"
#include "navdb/variation.h"

namespace {

// The leg the NAV pages show: none without a usable present position, so that the pages show the
// FLAG and dashes as for any loss of readiness rather than the last leg's stale figures.
const ActiveLeg* ShownLeg(const AircraftFix& a) { return a.has_fix ? ActiveLegRecord() : nullptr; }

constexpr char kDeg = static_cast<char>(kCharDegree);
// Below 3 knots of ground speed both the ETE (EteText) and the track on NAV 3 show dashes, since
// neither figure means anything at a standstill.
constexpr int32_t kDashesBelowKnots = 3;
constexpr int kMaxEteHours = 99;
constexpr int kRightColumn = 12;

// A number held to what its field can show, so that no row runs into the next window.
int Bounded(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// 999 fills the three-digit knots field; 99999 and -9999 are the widest values five character
// places can hold.
constexpr int kMaxKnots = 999;
constexpr int kMaxFeet = 99999, kMinFeet = -9999;

// A window is 11 columns wide: 0-10 on the left, 12-22 on the right, with column 11 between them.
int Col(PageWindow w) { return w == kWindowRight ? kRightColumn : 0; }
// The page's name on the mode line: columns 0-4 (left) or 18-22 (right).
constexpr int kRightLabelColumn = 18;
// Only column 12 maps to the right label column; every other column, the combined page's 0
// included, maps to 0.
int LabelCol(int c) { return c == kRightColumn ? kRightLabelColumn : 0; }

// Whole part and tenths digit, both truncated; the value held inside the int range.
void WholeAndTenths(double v, int* whole, int* tenth) {
  // The sign is dropped here and shown by the caller (the FLY row's L or R). The negated test also
  // catches NaN, which fails every comparison and so becomes 1e8 rather than an undefined int
  // conversion. Example: 12.37 gives whole 12 and tenth 3 (123.7 truncated is 123, and 123 % 10 is
  // 3).
  v = std::fabs(v);
  if (!(v < 1e8)) v = 1e8;
  *whole = static_cast<int>(v);
  *tenth = static_cast<int>(v * 10.0) % 10;
}

// The FROM field: the FROM waypoint's ident, or for a leg from the present position five blanks
// (OBS mode, re-anchored leg) or four blanks and the Direct-To symbol.
void FromField(const ActiveLeg& leg, char* out) {
  if (leg.from_waypoint != nullptr) {
    CopyChars(leg.from_waypoint->ident, out, 5);
    return;
  }
  // Without a FROM record the field still takes five places, so that the TO ident stays in its
  // column.
  bool plain = NavigationMode() == kModeObs || leg.kind == kLegReanchored;
  CopyChars(plain ? "     " : "    \x01", out, 5);
}

// from_width 5 gives the 11 columns of one window (FROM, '>', TO); 11 pads six blanks on each
// side, 6+5+1+5+6 = 23 columns for the combined page. The blink at col + from_width lands on the
// '>' between the idents. The leg's TO waypoint is dereferenced, so callers pass only legs that
// have one.
void LegIdents(int row, int col, const ActiveLeg& leg, const AircraftFix& a, int from_width) {
  char from[8];
  FromField(leg, from);
  PutText(row, col, 0, "%-*s%-5s>%-5s%-*s", from_width - 5, "", from, leg.to_waypoint->ident,
          from_width - 5, "");
  if (WaypointAlert(a)) SetAttr(row, col + from_width, 1, kAttrBlink);
}

void Distance(int row, int col, const ActiveLeg* leg) {
  if (leg == nullptr) {
    PutText(row, col, 0, "DIS  --.-NM");
    return;
  }
  int whole, tenth;
  WholeAndTenths(leg->distance_nm, &whole, &tenth);
  // Both branches are 11 characters: "DIS  12.3NM" under 100 NM, "DIS   234NM" (whole miles,
  // six-wide) from 100 NM on.
  if (leg->distance_nm < 100.0) {
    PutText(row, col, 0, "DIS  %2d.%dNM", whole, tenth);
  } else {
    PutText(row, col, 0, "DIS%6dNM", whole);
  }
}

// "hh:mm" of the time to go, or dashes without a leg or below 3 knots. Hours capped at 99.
void EteText(const ActiveLeg* leg, const AircraftFix& a, char* out, int cap) {
  if (leg == nullptr || FixGroundSpeedKnots(a, kKmhPerKnotSingle) < kDashesBelowKnots) {
    std::snprintf(out, cap, "--:--");
    return;
  }
  // A non-positive, NaN or huge time shows as " 0:00" rather than overflowing the int cast.
  double h = leg->ete_h > 0 && leg->ete_h < 1e6 ? leg->ete_h : 0.0;
  int hours = static_cast<int>(h);
  int minutes = static_cast<int>((h - hours) * 60.0);
  // The cap comes after the minutes are taken, so 150.5 hours shows "99:30"; 1.75 hours shows "
  // 1:45".
  if (hours > kMaxEteHours) hours = kMaxEteHours;
  std::snprintf(out, cap, "%2d:%02d", hours, minutes);
}

void Nav1(int c, const AircraftFix& a) {
  const ActiveLeg* leg = ShownLeg(a);
  // Row 1 is the deviation scale; its centre column 5 shows an up triangle for TO and a down
  // triangle for FROM.
  if (leg != nullptr) {
    LegIdents(0, c, *leg, a, 5);
    PutText(1, c, kAttrSmall, "+++++ +++++");
    PutChar(1, c + 5, leg->to_flag ? kCharTriangleUp : kCharTriangleDown);
  } else {
    PutText(0, c, 0, "%11s", "");
    PutText(1, c, kAttrSmall, "+++++ +++++");
    // Without a leg "F L A G" covers columns 2-8 of the scale in inverse video.
    PutText(1, c + 2, kAttrInverse, "F L A G");
  }
  Distance(2, c, leg);
  PutText(3, c, 0, "GS    %3dKT", Bounded(FixGroundSpeedKnots(a, kKmhPerKnotSingle), 0, kMaxKnots));
  char ete[16];
  EteText(leg, a, ete, sizeof ete);
  PutText(4, c, 0, "ETE   %s", ete);
  if (leg != nullptr) {
    PutText(5, c, 0, "BRG    %03d%c", RoundBearingDisplay(leg->bearing), kDeg);
  } else {
    PutText(5, c, 0, "BRG    ---%c", kDeg);
  }
  PutText(6, LabelCol(c), 0, "NAV 1");
}

void Nav2(int c, const AircraftFix& a) {
  PutText(0, c, 0, "PRESENT POS");
  PutText(1, c, 0, "%11s", "");
  const NearestList& list = g_nav_db.nearest_vor;
  // Only the nearest entry of the nearest-VOR list is used; an empty list or an unknown record
  // gives dashes as without a fix.
  const Waypoint* vor = list.count > 0 ? RecordAt(kVor, list.entries[0].local) : nullptr;
  if (vor != nullptr && a.has_fix) {
    // The radial runs from the VOR to the aircraft and to_vor the other way; both use the
    // variation at the VOR. TO is shown while the present track is within 90 degrees of the
    // bearing to the VOR.
    double radial = InitialBearing(vor->lat, vor->lon, a.lat, a.lon, VariationAt(vor->lon, vor->lat));
    double to_vor = InitialBearing(a.lat, a.lon, vor->lat, vor->lon, VariationAt(vor->lon, vor->lat));
    bool to = std::fabs(WrapSigned180(FixMagneticTrack(a) - to_vor)) <= 90.0;
    char ident[8];
    CopyChars(vor->ident, ident, 5);
    PutText(2, c, 0, "%3s  %03d%c%s", ident, RoundDegreesDisplay(radial), kDeg, to ? "TO" : "FR");
    int whole, tenth;
    WholeAndTenths(list.entries[0].distance_km * kKmToNm, &whole, &tenth);
    // whole % 1000 keeps three digits: 1234.5 NM shows "234.5NM".
    PutText(3, c, 0, "    %03d.%dNM", whole % 1000, tenth);
  } else {
    PutText(2, c, 0, "---  ---%cFR", kDeg);
    PutText(3, c, 0, "   ----.-NM");
  }
  if (a.has_fix) {
    // Whole degrees without their sign: the hemisphere letter says it.
    DegreesMinutes lat = SplitDegrees(a.lat), lon = SplitDegrees(a.lon);
    // The blank after the latitude letter lines its two-digit degrees up with the three-digit
    // longitude on the next row.
    PutText(4, c, 0, "%c %.2d%c%.2d.%.2d'", a.lat < 0 ? 'S' : 'N', std::abs(lat.degrees), kDeg,
            lat.minutes, lat.hundredths);
    PutText(5, c, 0, "%c%.3d%c%.2d.%.2d'", a.lon < 0 ? 'W' : 'E', std::abs(lon.degrees), kDeg,
            lon.minutes, lon.hundredths);
  } else {
    PutText(4, c, 0, "- --%c--.--'", kDeg);
    PutText(5, c, 0, "----%c--.--'", kDeg);
  }
  PutText(6, LabelCol(c), 0, "NAV 2");
}

void Nav3(PageWindow w, int c, const AircraftFix& a, bool cursor) {
  const ActiveLeg* leg = ShownLeg(a);
  bool obs = NavigationMode() == kModeObs;
  if (leg != nullptr) {
    LegIdents(0, c, *leg, a, 5);
    // In OBS mode row 1 shows the selected course, truncated to whole degrees, in place of the
    // leg's desired track.
    if (obs) {
      PutText(1, c, 0, "OBS:   %03d%c", static_cast<int>(ObsCourse()), kDeg);
    } else {
      PutText(1, c, 0, "DTK    %03d%c", RoundDegreesDisplay(leg->desired_track), kDeg);
    }
  } else {
    PutText(0, c, 0, "%11s", "");
    PutText(1, c, 0, "DTK    ---%c", kDeg);
  }
  if (FixGroundSpeedKnots(a, kKmhPerKnotSingle) < kDashesBelowKnots) {
    PutText(2, c, 0, "TK     ---%c", kDeg);
  } else {
    PutText(2, c, 0, "TK     %.3d%c", RoundDegreesDisplay(FixMagneticTrack(a)), kDeg);
  }
  if (leg != nullptr) {
    // A negative cross-track shows R, anything else L; the magnitude comes from WholeAndTenths.
    char side = leg->cross_track_nm < 0 ? 'R' : 'L';
    int whole, tenth;
    WholeAndTenths(leg->cross_track_nm, &whole, &tenth);
    if (std::fabs(leg->cross_track_nm) < 100.0) {
      PutText(3, c, 0, "FLY %c%2d.%dNM", side, whole, tenth);
    } else {
      // From 100 NM on the tenths go and the whole miles are capped, so 12345 NM shows "FLY
      // L9999NM".
      PutText(3, c, 0, "FLY %c%4dNM", side, whole > 9999 ? 9999 : whole);
    }
  } else {
    PutText(3, c, 0, "FLY  --.-NM");
  }
  PutText(4, c, 0, "MSA -----FT");
  PutText(5, c, 0, "ESA -----FT");
  // With the cursor on, CRSR sits on the inner side of the label field and is shown inverse, and
  // so are the three course digits at c+7..c+9, just after "OBS:   ".
  if (cursor) {
    PutText(6, LabelCol(c), 0, w == kWindowLeft ? " CRSR" : "CRSR ");
    SetAttr(6, LabelCol(c) + (w == kWindowLeft ? 1 : 0), 4, kAttrInverse);
    SetAttr(1, c + 7, 3, kAttrInverse);
  } else {
    PutText(6, LabelCol(c), 0, "NAV 3");
  }
}

void Nav4(int c, const AircraftFix& a, const NavCursorView& cursor) {
  const VnavState& v = Vnav();
  // While armed with a known start time the row counts down in minutes and seconds, a negative
  // time held at 0: 125 s shows "VNV IN 2:05".
  if (v.status == kVnavArmed && v.time_to_start_s < kVnavNoTime) {
    int t = static_cast<int>(v.time_to_start_s > 0 ? v.time_to_start_s : 0);
    PutText(0, c, 0, "VNV IN %d:%02d", t / 60, t % 60);
  } else if (v.status == kVnavArmed) {
    PutText(0, c, 0, "VNV ARMED  ");
  } else if (v.status == kVnavActive) {
    PutText(0, c, 0, "VNV %5dFT", Bounded(v.target_alt_ft, kMinFeet, kMaxFeet));
  } else {
    PutText(0, c, 0, "VNV INACTV ");
  }
  PutText(1, c, 0, "%11s", "");
  PutText(2, c, 0, "IND %05dFT", Bounded(IndicatedAltitudeFt(a), kMinFeet, kMaxFeet));
  PutText(3, c, 0, "SEL:%05dFT", v.selected_alt_ft);
  const ActiveLeg* leg = ShownLeg(a);
  char ident[8] = " ";
  // The ident comes from VNAV while it is armed or active, otherwise from the active leg's TO,
  // else stays blank.
  if (v.status != kVnavInactive) {
    CopyChars(v.ident, ident, 5);
  } else if (leg != nullptr && leg->to_waypoint != nullptr) {
    CopyChars(leg->to_waypoint->ident, ident, 5);
  }
  PutText(4, c, 0, "%-5s:-%02dNM", ident, v.offset_nm);
  PutText(5, c, 0, "ANGLE:%c%.1f%c", v.angle_deg < 0 ? '-' : '+', std::fabs(v.angle_deg), kDeg);
  if (cursor.nav4_cursor) {
    // The NAV 4 cursor exists for the right window only, so its label always goes to the right
    // label column.
    PutText(6, kRightLabelColumn, 0, "CRSR ");
    SetAttr(6, kRightLabelColumn, 4, kAttrInverse);
    // Row 4 column 12 is the ident field, shown inverse over its five places; every other cell is
    // one digit.
    if (cursor.nav4_row == 4 && cursor.nav4_column == kRightColumn) {
      SetAttr(4, kRightColumn, 5, kAttrInverse);
    } else {
      SetAttr(cursor.nav4_row, cursor.nav4_column, 1, kAttrInverse);
    }
  } else {
    PutText(6, LabelCol(c), 0, "NAV 4");
  }
}

}  // namespace

void DrawNavPage(PageWindow window, int page, const AircraftFix& a, const NavCursorView& cursor) {
  int c = Col(window);
  // Only attributes are cleared here: blink or inverse left by another page would otherwise
  // remain. The text needs no clearing, since pages 1-4 each write rows 0-6 of their window; any
  // other page number draws nothing.
  for (int row = 0; row < 6; ++row) SetAttr(row, c, 11, 0);
  SetAttr(6, LabelCol(c), 5, 0);
  switch (page) {
    case 1: Nav1(c, a); break;
    case 2: Nav2(c, a); break;
    case 3: Nav3(window, c, a, cursor.nav3_cursor); break;
    case 4: Nav4(c, a, cursor); break;
    default: break;
  }
}

void DrawCombinedNav1(const AircraftFix& a) {
  // The combined page clears the attributes of all columns, the gap column 11 included.
  for (int row = 0; row < 6; ++row) SetAttr(row, 0, kScreenColumns, 0);
  const ActiveLeg* leg = ShownLeg(a);
  if (leg != nullptr) {
    LegIdents(0, 0, *leg, a, 11);
  } else {
    PutText(0, 0, 0, "%23s", "");
  }
  for (int row : {1, 2, 5}) PutText(row, 0, 0, "%23s", "");
  Distance(3, 0, leg);
  char ete[16];
  EteText(leg, a, ete, sizeof ete);
  // The ETE starts at column 11 and fills the rest of row 3: three blanks, "ETE " and five
  // characters end at column 22.
  PutText(3, 11, 0, "   ETE %s", ete);
  int knots = Bounded(FixGroundSpeedKnots(a, kKmhPerKnotSingle), 0, kMaxKnots);
  if (leg != nullptr) {
    PutText(4, 0, 0, "GS    %3dKT   BRG  %03d%c", knots, RoundBearingDisplay(leg->bearing), kDeg);
  } else {
    PutText(4, 0, 0, "GS    %3dKT   BRG  ---%c", knots, kDeg);
  }
  PutText(6, 0, 0, "NAV 1");
  // Both label fields say NAV 1, since the page spans both windows.
  PutText(6, 18, 0, "NAV 1");
}

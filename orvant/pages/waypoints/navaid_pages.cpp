// The NDB, VOR and INT pages: members of the waypoint page family with their ordinary and
// nearest forms.
#include "pages/waypoints/navaid_pages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "display/screen_buffer.h"
#include "navdb/database.h"
#include "navdb/variation.h"
#include "pages/database_listeners.h"
#include "pages/waypoints/waypoint_page.h"

// Each page starts idle. The state structs below hold pointers to these masks so the shared
// waypoint page code updates each page's own mask.
uint32_t g_ndb_page_mask = kWptMaskIdle;
uint32_t g_vor_page_mask = kWptMaskIdle;
uint32_t g_int_page_mask = kWptMaskIdle;

namespace {

// Frequencies in the records are in hertz. These divisors split them into display fields.
constexpr int kHzPerKhz = 1000;
constexpr int kHzPerMhz = 1000000;
constexpr int kHzPerHundredthMhz = 10000;
constexpr int kHzPerTenthKhz = 100;
constexpr int kVorClassColumn = 21;
// Indexed by the VOR class value. VorClass returns a blank for any value outside the range.
constexpr const char* kVorClassLetters[] = {"U", "T", "L", "H"};  // kVorClassUnknown .. High

const char* VorClass(int32_t type) {
  return type >= kVorClassUnknown && type <= kVorClassHigh ? kVorClassLetters[type] : " ";
}

// The entry of a nearest position, or nullptr past the end of the list.
const NearestEntry* EntryAt(WaypointKind kind, int position) {
  // Positions outside the current nearest list give nullptr, which the nearest forms draw as their
  // empty form.
  if (position < 0 || position >= NearestCount(kind)) return nullptr;
  return &NearestListOf(kind)->entries[position];
}

// "113.05 10W" without its leading cells: whole MHz, hundredths, variation truncated, E/W.
void PutVorFrequencyRow(const VorRecord* v, double variation) {
  // A non-positive frequency shows as 0, and a non-finite variation as 0 E.
  const int32_t hz = v->frequency > 0 ? v->frequency : 0;
  const double var = std::isfinite(variation) ? variation : 0.0;
  // Whole degrees of the variation's magnitude, truncated and kept to three digits. Example:
  // 113050000 Hz with variation -10.7 draws "113.05 10°W" in 11 cells; zero shows as E.
  const int whole = static_cast<int>(std::fabs(var)) % 1000;
  PutText(3, 12, 0, "%3d.%02d%3d%c%c", hz / kHzPerMhz % 1000, hz / kHzPerHundredthMhz % 100, whole,
          kCharDegree, var < 0 ? 'W' : 'E');
}

void PutVorIdentRows(const VorRecord* v) {
  // "D" after the ident marks a VOR whose has_dme is 1.
  PutText(0, 12, 0, " %-3.3s %-6s", v->ident, v->has_dme == 1 ? "D" : "");
  PutNameRows(v->name);
  PutText(2, kVorClassColumn, 0, "%2s", VorClass(v->type));
}

// out must hold 12 bytes. Example: 415500 Hz gives " 415.5" (415 kHz, tenths 5), and 350000 Hz
// gives "   350" with no decimal.
void NdbFrequencyText(int32_t hz, char* out) {
  if (hz < 0) hz = 0;
  const int khz = hz / kHzPerKhz % 100000;
  const int tenths = hz % kHzPerKhz / kHzPerTenthKhz;
  if (tenths != 0) {
    std::snprintf(out, 12, "%4d.%d", khz, tenths);
  } else {
    std::snprintf(out, 12, "%6d", khz);
  }
}

// Adapters for the kind tables. Each cast relies on the shared page code passing only records of
// the table's kind.
void DrawNdb(const Waypoint* w, const char* label) { NdbPageDraw(static_cast<const NdbRecord*>(w), label); }
void DrawVor(const Waypoint* w, const char* label) { VorPageDraw(static_cast<const VorRecord*>(w), label); }
void DrawInt(const Waypoint* w, const char* label) {
  IntPageDraw(static_cast<const PointRecord*>(w), label);
}
void DrawNdbNearest(const Waypoint* w, int position, const char* label) {
  NdbPageDrawNearest(static_cast<const NdbRecord*>(w), position, label);
}
void DrawVorNearest(const Waypoint* w, int position, const char* label) {
  VorPageDrawNearest(static_cast<const VorRecord*>(w), position, label);
}

const WaypointPageKind kNdbKind = {kNdb, kRightNdb, "NDB  ", "NO NDB WPTS", 3, true, kWptMaskIdle,
                                   DrawNdb, DrawNdbNearest};
const WaypointPageKind kVorKind = {kVor, kRightVor, "VOR  ", "NO VOR WPTS", 3, true, kWptMaskIdle,
                                   DrawVor, DrawVorNearest};
// INT supplies nullptr as its nearest drawer, unlike NDB and VOR.
const WaypointPageKind kIntKind = {kIntersection, kRightInt, "INT  ", "NO INT WPTS", 5, false,
                                   kWptMaskIdle, DrawInt, nullptr};

// Each page keeps its own state, linked to its own mask.
WaypointPageState g_ndb_state = {nullptr, -1, 0, 0, 0, 0, 0, 0, 0, 0, {}, &g_ndb_page_mask};
WaypointPageState g_vor_state = {nullptr, -1, 0, 0, 0, 0, 0, 0, 0, 0, {}, &g_vor_page_mask};
WaypointPageState g_int_state = {nullptr, -1, 0, 0, 0, 0, 0, 0, 0, 0, {}, &g_int_page_mask};

}  // namespace

// Registers once as a database listener on initialise, then hands every code to the shared
// waypoint page logic with this page's kind and state.
int NdbPageHandler(int code) {
  if (code == kEventInitialise) AddDatabaseListener(kListenNdbPage, NdbPageHandler);
  return WaypointPageEvent(kNdbKind, &g_ndb_state, code);
}
int VorPageHandler(int code) {
  if (code == kEventInitialise) AddDatabaseListener(kListenVorPage, VorPageHandler);
  return WaypointPageEvent(kVorKind, &g_vor_state, code);
}
int IntPageHandler(int code) {
  if (code == kEventInitialise) AddDatabaseListener(kListenIntPage, IntPageHandler);
  return WaypointPageEvent(kIntKind, &g_int_state, code);
}

namespace {

WaypointRef NdbOnView() { return {NdbPageCurrent(), kNdb}; }
WaypointRef VorOnView() { return {VorPageCurrent(), kVor}; }
WaypointRef IntOnView() {
  return {IntPageCurrent(), kIntersection};
}

// Draws only a reference of its own kind, with the page's usual label; any other kind returns
// false and draws nothing.
bool ShowNdb(WaypointRef ref) {
  if (ref.kind != kNdb) return false;
  NdbPageDraw(static_cast<const NdbRecord*>(ref.record), "NDB  ");
  return true;
}
bool ShowVor(WaypointRef ref) {
  if (ref.kind != kVor) return false;
  VorPageDraw(static_cast<const VorRecord*>(ref.record), "VOR  ");
  return true;
}
bool ShowInt(WaypointRef ref) {
  if (ref.kind != kIntersection) return false;
  IntPageDraw(static_cast<const PointRecord*>(ref.record), "INT  ");
  return true;
}

}  // namespace

constinit const PageGroup kNdbPageGroup = {.type = kRightNdb, .handler = NdbPageHandler,
                                           .mask = &g_ndb_page_mask, .notices = kNoticePowerOn,
                                           .current = NdbOnView, .show = ShowNdb};
constinit const PageGroup kVorPageGroup = {.type = kRightVor, .handler = VorPageHandler,
                                           .mask = &g_vor_page_mask, .notices = kNoticePowerOn,
                                           .current = VorOnView, .show = ShowVor};
constinit const PageGroup kIntPageGroup = {.type = kRightInt, .handler = IntPageHandler,
                                           .mask = &g_int_page_mask, .notices = kNoticePowerOn,
                                           .current = IntOnView, .show = ShowInt};

const NdbRecord* NdbPageCurrent() { return static_cast<const NdbRecord*>(g_ndb_state.current); }
const VorRecord* VorPageCurrent() { return static_cast<const VorRecord*>(g_vor_state.current); }
const PointRecord* IntPageCurrent() { return static_cast<const PointRecord*>(g_int_state.current); }

// A null record draws the CREATE NEW page in place of the waypoint.
void NdbPageDraw(const NdbRecord* ndb, const char* label) {
  if (ndb == nullptr) {
    DrawCreateNew(label);
    return;
  }
  char freq[12];
  NdbFrequencyText(ndb->frequency, freq);
  // Ident cut to 5 characters and padded to the 11-cell field.
  PutText(0, 12, 0, " %-10.5s", ndb->ident);
  PutNameRows(ndb->name);
  PutText(3, 12, 0, "FREQ %6s", freq);
  PutLatLonRows(ndb->lat, ndb->lon);
  PutMarkerAndLabel(ndb, label);
}

void VorPageDraw(const VorRecord* vor, const char* label) {
  if (vor == nullptr) {
    DrawCreateNew(label);
    return;
  }
  PutVorIdentRows(vor);
  PutVorFrequencyRow(vor, vor->variation);
  PutLatLonRows(vor->lat, vor->lon);
  PutMarkerAndLabel(vor, label);
}

// An INT has no reference shown here: rows 1-3 are fixed dashes.
void IntPageDraw(const PointRecord* point, const char* label) {
  if (point == nullptr) {
    DrawCreateNew(label);
    return;
  }
  PutText(0, 12, 0, " %-10.5s", point->ident);
  PutText(1, 12, 0, "REF:  -----");
  PutText(2, 12, 0, "RAD: ---.-%c", kCharDegree);
  PutText(3, 12, 0, "DIS:---.-NM");
  PutLatLonRows(point->lat, point->lon);
  PutMarkerAndLabel(point, label);
}

void NdbPageDrawNearest(const NdbRecord* ndb, int position, const char* label) {
  const NearestEntry* e = EntryAt(kNdb, position);
  // Positions are zero-based, and the page shows NR 1..9.
  const int n = position + 1;
  if (ndb == nullptr || e == nullptr) {
    PutText(0, 12, 0, " %-3s   NR %d", "", n);
    PutText(1, 12, 0, "%-11s", " ");
    PutText(2, 12, 0, "%-11s", " ");
    PutText(3, 12, 0, "FREQ ----.-");
    PutNearestEmptyBearingRows();
  } else {
    PutText(0, 12, 0, " %-3.3s   NR %d", ndb->ident, n);
    PutNameRows(ndb->name);
    // Only whole kHz here: 415500 Hz shows "415", unlike the tenths shown on the ordinary NDB
    // page.
    PutText(3, 12, 0, "FREQ   %4d", (ndb->frequency > 0 ? ndb->frequency : 0) / kHzPerKhz % 10000);
    PutNearestBearingRows(*e);
  }
  // The NR cells blink in both the filled and the empty form.
  SetAttr(0, kWptNearestColumn, 4, kAttrBlink);
  PutMarkerAndLabel(ndb, label);
}

void VorPageDrawNearest(const VorRecord* vor, int position, const char* label) {
  const NearestEntry* e = EntryAt(kVor, position);
  const int n = position + 1;
  if (vor == nullptr || e == nullptr) {
    PutText(0, 12, 0, " %-3s   NR %d", "", n);
    PutText(1, 12, 0, "%-11s", " ");
    PutText(2, 12, 0, "%-11s", " ");
    PutText(3, 12, 0, "---.--  0E%c", kCharDegree);
    PutNearestEmptyBearingRows();
  } else {
    PutText(0, 12, 0, " %-3.3s %s NR %d", vor->ident, vor->has_dme == 1 ? "D" : " ", n);
    PutNameRows(vor->name);
    PutText(2, kVorClassColumn, 0, "%2s", VorClass(vor->type));
    // The nearest form computes the variation from the VOR's position through VariationAt rather
    // than using the record's variation field.
    PutVorFrequencyRow(vor, VariationAt(vor->lon, vor->lat));
    PutNearestBearingRows(*e);
  }
  SetAttr(0, kWptNearestColumn, 4, kAttrBlink);
  PutMarkerAndLabel(vor, label);
}

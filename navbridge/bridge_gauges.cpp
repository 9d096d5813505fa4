/*
 * Defines two gauges, GPS_Test and GPS_In_Out, as static element lists whose routines forward to
 * the host's element-list functions through g_bridge_panels. GPS_Test draws a background image
 * with six right-aligned text fields chained one after another, each filled from g_bridge_values
 * by its update callback. GPS_In_Out has only a background, and its gauge callback passes every
 * service id to BridgeService under 53-bit x87 precision. While g_bridge_panels is null, every
 * routine does nothing.
 */
#include "bridge_gauges.h"

#include <cstdio>

#include "bridge_link.h"
#include "platform/fpu_precision.h"

namespace {

// ---------------------------------------------------------------- "GPS_Test" text fields

constexpr UINT32 kFieldColour = 0x002828A8;      // RGB(168, 40, 40), as 0x00BBGGRR
constexpr UINT32 kFieldBackground = 0x00D2D2D2;  // RGB(210, 210, 210)
constexpr UINT32 kFieldHighlight = 0x005C5C5C;   // RGB(92, 92, 92)
constexpr UINT32 kRightCentred = 6;              // text-drawing flags: right, vertically centred

constexpr int kFieldChars = 16;
// One 16-byte buffer per field. Field points each element's string at its row and sets
// max_string_length to the same size, so snprintf writes at most 15 characters plus the
// terminator.
char g_field_text[6][kFieldChars];

// Each field writes one value into its text and answers the value itself.
// The simulator's thread may run its x87 unit at 24 bits: the text is formatted at 53.
FLOAT64 Format(ELEMENT_STRING* e, const char* format, double v) {
  plat::ScopedFpuPrecision precision;
  // An element with no buffer or a zero length is not written, but the value is still returned.
  if (e != nullptr && e->string != nullptr && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, format, v);
  return v;
}

const BridgeValues& Values() { return g_bridge_values; }

FLOAT64 FSAPI ShowReadiness(ELEMENT_STRING* e) {
  // Readiness is truncated to an int before formatting, and that int is what is returned: 2.7
  // shows as "     2" and answers 2.
  int readiness = static_cast<int>(Values().readiness);
  if (e != nullptr && e->string != nullptr && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, "%6d", readiness);
  return readiness;
}
FLOAT64 FSAPI ShowCrossTrack(ELEMENT_STRING* e) {
  return Format(e, "%4.2f", Values().cross_track_m);
}
FLOAT64 FSAPI ShowCrossTrackRate(ELEMENT_STRING* e) {
  return Format(e, "%4.2f", Values().cross_track_rate_kt);
}
FLOAT64 FSAPI ShowTrackAngleError(ELEMENT_STRING* e) {
  return Format(e, "%4.2f", Values().track_angle_error_deg);
}
FLOAT64 FSAPI ShowBearing(ELEMENT_STRING* e) { return Format(e, "%4.2f", Values().bearing_deg); }
FLOAT64 FSAPI ShowDistance(ELEMENT_STRING* e) { return Format(e, "%5.1f", Values().distance_nm); }

// Builds one text field at x 60 and the given y, in a 57 by 16 box of six characters. The callers
// space the rows 20 apart, from y 4 to y 104. next is a two-slot list whose first slot names the
// following field.
ELEMENT_STRING Field(int index, SINT32 y, STRING_CALLBACK cb, ELEMENT_HEADER** next) {
  ELEMENT_STRING e{};
  e.element_type = ELEMENT_TYPE_STRING;
  e.position = {60, y};
  e.next_element = next;
  e.image_flags = IMAGE_USE_ERASE | IMAGE_USE_BRIGHT;
  e.string = g_field_text[index];
  e.max_string_length = kFieldChars;
  e.update_cb = cb;
  e.fg_color = kFieldColour;
  e.bg_color = kFieldBackground;
  e.hilite_color = kFieldHighlight;
  std::snprintf(e.font_name, sizeof e.font_name, "%s", "Courier New");
  e.font_weight = 700;
  e.font_charset = 1;
  e.font_size = 37;
  e.draw_text_flags = kRightCentred;
  e.char_count = 6;
  e.box = {57, 16};
  return e;
}

// A chain: the background is the parent of the first field, each field of the next.
extern ELEMENT_STRING g_fields[6];
// Declared ahead of g_fields so that each field can point at its row. Each row holds the next
// field and a null end marker.
ELEMENT_HEADER* g_field_next[6][2] = {
    {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[1]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[2]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[3]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[4]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[5]), nullptr},
    {nullptr, nullptr},
};
// Field 5 gets nullptr as its next list, so the chain ends after the distance field.
ELEMENT_STRING g_fields[6] = {
    Field(0, 4, ShowReadiness, g_field_next[0]),
    Field(1, 24, ShowCrossTrack, g_field_next[1]),
    Field(2, 44, ShowCrossTrackRate, g_field_next[2]),
    Field(3, 64, ShowTrackAngleError, g_field_next[3]),
    Field(4, 84, ShowBearing, g_field_next[4]),
    Field(5, 104, ShowDistance, nullptr),
};

// The background's child list starts the chain at field 0, and the trailing nullptr ends it.
ELEMENT_HEADER* g_test_children[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_fields[0]), nullptr};

ELEMENT_STATIC_IMAGE g_test_background = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = 4096,
    .position = {0, 0},
    .next_element = g_test_children,
    .image_flags = IMAGE_USE_TRANSPARENCY | IMAGE_USE_ERASE,
};
// Each element list is a null-terminated array with the head first. Routines act on kList[0], and
// the host takes the gauge's design size from the head's bitmap.
ELEMENT_HEADER* g_test_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_test_background), nullptr};

ELEMENT_STATIC_IMAGE g_io_background = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = 4352,
    .position = {0, 0},
    .image_flags = IMAGE_USE_TRANSPARENCY | IMAGE_USE_ERASE,
};
ELEMENT_HEADER* g_io_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_io_background), nullptr};

// An empty parent area: no mouse areas.
MOUSERECT g_no_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

// ---------------------------------------------------------------- standard routines

// Each routine hands the gauge's head element to the matching element-list routine.
template <ELEMENT_HEADER** kList>
struct Routines {
  // The table is read at every call, not cached, so each routine skips its call while the table is
  // null and uses it once it is set.
  static PANELS* Panels() { return g_bridge_panels; }
  static void FSAPI Query() {
    if (PANELS* p = Panels(); p && p->element_list_query) p->element_list_query(kList[0]);
  }
  static void FSAPI Install(PVOID resources) {
    if (PANELS* p = Panels(); p && p->element_list_install)
      p->element_list_install(kList[0], resources);
  }
  static void FSAPI Initialise() {
    if (PANELS* p = Panels(); p && p->element_list_initialize) p->element_list_initialize(kList[0]);
  }
  static void FSAPI Update() {
    if (PANELS* p = Panels(); p && p->element_list_update) p->element_list_update(kList[0]);
  }
  static void FSAPI Generate(UINT32 phase) {
    if (PANELS* p = Panels(); p && p->element_list_generate)
      p->element_list_generate(kList[0], phase);
  }
  static void FSAPI Draw() {
    if (PANELS* p = Panels(); p && p->element_list_plot) p->element_list_plot(kList[0]);
  }
  static void FSAPI Kill() {
    if (PANELS* p = Panels(); p && p->element_list_kill) p->element_list_kill(kList[0]);
  }
};

// GPS_Test ignores every service; only GPS_In_Out forwards services to BridgeService.
void FSAPI TestCallback(GAUGEHDR*, SINT32, UINT32) {}

void FSAPI BridgeCallback(GAUGEHDR*, SINT32 service_id, UINT32) {
  plat::ScopedFpuPrecision precision;  // the simulator's thread may run its x87 unit at 24 bits
  BridgeService(service_id);
}

}  // namespace

// Its routines are instantiated for g_test_list, so they act on g_test_background and, through its
// children, on the six fields.
GAUGEHDR g_gps_test_gauge = {
    .gauge_header_version = GAUGE_HEADER_VERSION_FS800,
    .gauge_name = "GPS_Test",
    .elements_list = g_test_list,
    .query_routine = Routines<g_test_list>::Query,
    .install_routine = Routines<g_test_list>::Install,
    .initialize_routine = Routines<g_test_list>::Initialise,
    .update_routine = Routines<g_test_list>::Update,
    .generate_routine = Routines<g_test_list>::Generate,
    .draw_routine = Routines<g_test_list>::Draw,
    .kill_routine = Routines<g_test_list>::Kill,
    .size_x_mm = 120,
    .mouse_rect = g_no_mouse,
    .gauge_callback = TestCallback,
};

GAUGEHDR g_gps_in_out_gauge = {
    .gauge_header_version = GAUGE_HEADER_VERSION_FS800,
    .gauge_name = "GPS_In_Out",
    .elements_list = g_io_list,
    .query_routine = Routines<g_io_list>::Query,
    .install_routine = Routines<g_io_list>::Install,
    .initialize_routine = Routines<g_io_list>::Initialise,
    .update_routine = Routines<g_io_list>::Update,
    .generate_routine = Routines<g_io_list>::Generate,
    .draw_routine = Routines<g_io_list>::Draw,
    .kill_routine = Routines<g_io_list>::Kill,
    .size_x_mm = 10,
    .mouse_rect = g_no_mouse,
    .gauge_callback = BridgeCallback,
};

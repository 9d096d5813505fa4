/*
 * Builds the gauge's element tree and mouse table and hands the simulator's gauge routines on to
 * the panel table. The face bitmap is the root element, with the character screen and the PULL
 * SCAN icon as its children. Each of the seven routines passes the root to the matching
 * element-list function of the simulator's panel table. The gauge callback links panel services to
 * the runtime: named variables are registered before install and removed before kill, the sim link
 * is updated before each update, and the screen is painted before each draw. Mouse handlers only
 * queue key codes for the worker.
 */
#include "module/orvant_gauge.h"

#include "display/renderer.h"
#include "core/key_event.h"
#include "runtime/key_queue.h"
#include "runtime/knob_codes.h"
#include "runtime/page_dispatcher.h"
#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

namespace {

// ---------------------------------------------------------------- elements

FLOAT64 FSAPI PullScanPicture(ELEMENT_ICON*) { return PullScanState() ? 1.0 : 0.0; }

// The renderer draws the character screen into this element's device context.
ELEMENT_STATIC_IMAGE g_screen_element = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kScreenBitmap,
    .position = {120, 14},
    .image_flags = IMAGE_USE_ERASE | IMAGE_USE_BRIGHT | IMAGE_CREATE_DIBSECTION,
};

// PullScanPicture picks picture 1 while PullScanState() holds and picture 0 otherwise, one of the
// two pictures counted here.
ELEMENT_ICON g_pull_scan_element = {
    .element_type = ELEMENT_TYPE_ICON,
    .resource_id = kPullScanInBitmap,
    .position = {340, 80},
    .image_flags = IMAGE_USE_ERASE,
    .update_cb = PullScanPicture,
    .picture_count = 2,
};

// The face's children, ended by nullptr; the face reaches them through next_element.
ELEMENT_HEADER* g_face_children[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_screen_element),
                                     reinterpret_cast<ELEMENT_HEADER*>(&g_pull_scan_element),
                                     nullptr};

ELEMENT_STATIC_IMAGE g_face_element = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kFaceBitmap,
    .position = {0, 0},
    .next_element = g_face_children,
    .image_flags = IMAGE_USE_TRANSPARENCY,
};

// A nullptr-ended list holding only the face; Head returns that element, so every routine works on
// the whole tree from the face down.
ELEMENT_HEADER* g_element_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_face_element), nullptr};

ELEMENT_HEADER* Head() { return g_element_list[0]; }

// ---------------------------------------------------------------- the seven routines

void FSAPI GaugeQuery() {
  // Each routine fetches the panel table again and does nothing when the table or the wanted entry
  // is null, so it may be called before the simulator's tables are set.
  if (PANELS* p = PanelTable(); p && p->element_list_query) p->element_list_query(Head());
}
void FSAPI GaugeInstall(PVOID resource_file_handle) {
  if (PANELS* p = PanelTable(); p && p->element_list_install)
    p->element_list_install(Head(), resource_file_handle);
}
void FSAPI GaugeInitialise() {
  if (PANELS* p = PanelTable(); p && p->element_list_initialize) p->element_list_initialize(Head());
}
void FSAPI GaugeUpdate() {
  if (PANELS* p = PanelTable(); p && p->element_list_update) p->element_list_update(Head());
}
void FSAPI GaugeGenerate(UINT32 phase) {
  if (PANELS* p = PanelTable(); p && p->element_list_generate)
    p->element_list_generate(Head(), phase);
}
void FSAPI GaugeDraw() {
  if (PANELS* p = PanelTable(); p && p->element_list_plot) p->element_list_plot(Head());
}
void FSAPI GaugeKill() {
  if (PANELS* p = PanelTable(); p && p->element_list_kill) p->element_list_kill(Head());
}

// ---------------------------------------------------------------- gauge callback

void FSAPI GaugeCallback(GAUGEHDR* gauge, SINT32 service_id, UINT32 extra_data) {
  // Any other service id is ignored, and extra_data is not read.
  switch (service_id) {
    case PANEL_SERVICE_PRE_INSTALL:
      RegisterNamedVariables();
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      SimUpdate();
      break;
    case PANEL_SERVICE_PRE_DRAW:
      PaintScreen(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      UnregisterNamedVariables();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- mouse handlers

// Each handler only queues one KeyEvent code; the worker does the rest.
template <int32_t kCode>
BOOL32 FSAPI QueueCode(PIXPOINT*, FLAGS32) {
  // Returning 1 reports the click as handled at once; the key takes effect only when the worker
  // reads the queue.
  AppendKeyEvent(kCode);
  return 1;
}

template <KnobHalf kHalf>
BOOL32 FSAPI QueueKnob(PIXPOINT*, FLAGS32 flags) {
  // KnobCode turns the click or wheel flags for this knob half into a code; a negative result
  // queues nothing, yet the click is still reported as handled.
  int32_t code = KnobCode(kHalf, flags);
  if (code >= 0) AppendKeyEvent(code);
  return 1;
}

// Buttons react only to a single left click; knob halves take left and right clicks and both wheel
// directions.
constexpr FLAGS32 kLeft = MOUSE_LEFTSINGLE;
constexpr FLAGS32 kKnobClicks = MOUSE_RIGHTSINGLE | MOUSE_LEFTSINGLE | MOUSE_WHEEL_UP |
                                MOUSE_WHEEL_DOWN;

// Builds a child rectangle at x, y, w, h in face pixels; every field other than the rectangle,
// cursor, accepted clicks and handler is zero or null.
constexpr MOUSERECT Child(SINT32 x, SINT32 y, SINT32 w, SINT32 h, CURSOR_TYPE cursor,
                          FLAGS32 clicks, MOUSE_FUNCTION handler) {
  return MOUSERECT{MOUSE_RECT_CHILD, {x, y, w, h}, cursor, 0, clicks, 0, handler, nullptr};
}

// The table opens with a parent rectangle spanning the whole 441 x 142 face and lists the
// children. It then closes with END_PARENT and finally EOL. Each knob's left half uses the
// left-arrow cursor and its right half the right-arrow cursor.
MOUSERECT g_mouse_rects[] = {
    {MOUSE_RECT_PARENT, {0, 0, 441, 142}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    Child(381, 20, 12, 12, CURSOR_HAND, kLeft, QueueCode<kKeyPower>),
    Child(369, 20, 12, 12, CURSOR_LEFTARROW, kLeft, QueueCode<kKeyDimmer>),
    Child(393, 20, 12, 12, CURSOR_RIGHTARROW, kLeft, QueueCode<kKeyBrighter>),
    Child(339, 83, 37, 51, CURSOR_LEFTARROW, kKnobClicks, QueueKnob<kRightKnobLeftHalf>),
    Child(407, 83, 27, 51, CURSOR_RIGHTARROW, kKnobClicks, QueueKnob<kRightKnobRightHalf>),
    Child(2, 83, 36, 51, CURSOR_LEFTARROW, kKnobClicks, QueueKnob<kLeftKnobLeftHalf>),
    Child(63, 83, 37, 51, CURSOR_RIGHTARROW, kKnobClicks, QueueKnob<kLeftKnobRightHalf>),
    Child(304, 119, 23, 12, CURSOR_HAND, kLeft, QueueCode<kKeyEnt>),
    Child(208, 118, 23, 13, CURSOR_HAND, kLeft, QueueCode<kKeyDirectTo>),
    Child(376, 56, 20, 10, CURSOR_HAND, kLeft, QueueCode<kKeyRightCursor>),
    Child(385, 106, 12, 12, CURSOR_HAND, kLeft, QueueCode<kKeyPullScan>),
    Child(256, 121, 22, 10, CURSOR_HAND, kLeft, QueueCode<kKeyClear>),
    Child(42, 56, 22, 10, CURSOR_HAND, kLeft, QueueCode<kKeyLeftCursor>),
    Child(112, 120, 21, 11, CURSOR_HAND, kLeft, QueueCode<kKeyMessage>),
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

}  // namespace

// Connects the element list, the seven routines, the mouse table and the callback; fields left out
// of the designated initializer are zero.
GAUGEHDR g_orvant_gauge = {
    .gauge_header_version = GAUGE_HEADER_VERSION_FS800,
    .gauge_name = "Orvant",
    .elements_list = g_element_list,
    .query_routine = GaugeQuery,
    .install_routine = GaugeInstall,
    .initialize_routine = GaugeInitialise,
    .update_routine = GaugeUpdate,
    .generate_routine = GaugeGenerate,
    .draw_routine = GaugeDraw,
    .kill_routine = GaugeKill,
    .size_x_mm = 276,
    .mouse_rect = g_mouse_rects,
    .gauge_callback = GaugeCallback,
};

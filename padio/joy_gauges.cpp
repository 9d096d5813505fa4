/*
 * Registers three simulator gauges and connects them to the pad runtime. JoySYS has no mouse
 * areas; its callback passes the program path and the aircraft's ATC identification to PadConnect
 * when the panel connects, and at each pre-update reads the simulator inputs and runs
 * PadSysUpdate, which sends key events back through SendKeyEvent. JoyDigTest shows four values
 * from that update on a strip. JoyService ticks the configuration screen each pre-update, paints
 * it into an element each pre-draw, and turns its mouse areas into screen actions. Nothing reaches
 * the simulator while g_joy_panels is null.
 */
#include "joy_gauges.h"

#include <cstdio>

#include "atc_id.h"
#include "pad_runtime.h"
#include "platform/platform.h"
#include "screen_draw.h"
#include "screen_view.h"

// The panel table through which all simulator access runs. Each use checks both it and the
// function it calls, and answers 0 or does nothing when either is null.
PANELS* g_joy_panels = nullptr;

// Global entry points, distinct from padio's device-layer functions of the same names. Shutdown
// also releases the screen's drawing resources.
void JoyInitialise() { padio::PadModuleInit(); }
void JoyShutdown() {
  padio::PadModuleShutdown();
  padio::ReleaseScreenDrawing();
}

namespace {

using padio::Click;
using padio::ScreenAction;

// ---------------------------------------------------------------- simulator inputs

// Simulator variables read at the start of every update.
enum : UINT32 {
  kTokenTick = 1,
  kTokenSteeringA = 14,
  kTokenOnGround = 60,
  kTokenSteeringC = 77,
  kTokenTrimInhibitA = 108,
  kTokenTrimInhibitB = 111,
  kTokenCowlPosition = 362,
  kTokenPropPosition = 559,
};
enum : SINT32 { kVarTrimPercent = 83, kVarFlapPositions = 93, kVarFlapPosition = 95 };
// Cowl and prop tokens are multiplied by this, so a token of 0.5 becomes 8192.
constexpr double kPositionScale = 16384.0;

// Looks a simulator variable up by id in a zeroed MODULE_VAR and returns its numeric field.
double Token(UINT32 id) {
  if (g_joy_panels == nullptr || g_joy_panels->lookup_var == nullptr) return 0;
  MODULE_VAR v{};
  v.id = id;
  g_joy_panels->lookup_var(&v);
  return v.var_value.n;
}

// Units are looked up by name, and without get_units_enum the units id is 0. The last argument
// asks for index 0.
double AircraftVar(SINT32 var, const char* units) {
  if (g_joy_panels == nullptr || g_joy_panels->aircraft_varget == nullptr) return 0;
  const SINT32 u = g_joy_panels->get_units_enum ? g_joy_panels->get_units_enum(units) : 0;
  return g_joy_panels->aircraft_varget(var, u, 0);
}

padio::SimInputs g_inputs;  // the last update's, also shown on the diagnostic strip

// Steering C, cowl and prop positions keep their fractions for display and scaling; the other
// values go through EventValue.
padio::SimInputs ReadSimInputs() {
  padio::SimInputs in;
  in.trim_percent = AircraftVar(kVarTrimPercent, "percent");
  in.flap_positions = padio::EventValue(AircraftVar(kVarFlapPositions, "position"));
  in.flap_position = padio::EventValue(AircraftVar(kVarFlapPosition, "position"));
  in.tick = padio::EventValue(Token(kTokenTick));
  in.trim_inhibit_a = padio::EventValue(Token(kTokenTrimInhibitA));
  in.trim_inhibit_b = padio::EventValue(Token(kTokenTrimInhibitB));
  in.steering_a = padio::EventValue(Token(kTokenSteeringA));
  in.on_ground = padio::EventValue(Token(kTokenOnGround));
  in.steering_c = Token(kTokenSteeringC);
  in.cowl_position = Token(kTokenCowlPosition) * kPositionScale;
  in.prop_position = Token(kTokenPropPosition) * kPositionScale;
  return in;
}

// Matches the sender that PadSysUpdate takes, and ignores the context pointer. The value is cast
// to unsigned, so -1 reaches the simulator as 0xFFFFFFFF.
void SendKeyEvent(void*, uint32_t event, int32_t value) {
  if (g_joy_panels && g_joy_panels->trigger_key_event)
    g_joy_panels->trigger_key_event(event, static_cast<UINT32>(value));
}

// ---------------------------------------------------------------- elements

// "JoyService": the configuration screen is painted into this element's device context.
ELEMENT_STATIC_IMAGE g_service_screen = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kJoyServiceBitmap,
    .position = {0, 0},
    .image_flags = IMAGE_USE_ERASE | IMAGE_CREATE_DIBSECTION,
};
// The painted element is the background's only child, linked through this null-terminated list.
ELEMENT_HEADER* g_service_children[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_service_screen),
                                        nullptr};
ELEMENT_STATIC_IMAGE g_service_background = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kJoyServiceBitmap,
    .position = {0, 0},
    .next_element = g_service_children,
    .image_flags = IMAGE_USE_ERASE,
};
// Head of the JoyService list; Routines passes its first entry to each element-list call.
ELEMENT_HEADER* g_service_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_service_background),
                                    nullptr};

ELEMENT_STATIC_IMAGE g_sys_background = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kJoySysBitmap,
    .position = {0, 0},
    .image_flags = IMAGE_USE_ERASE,
};
// JoySYS shows only its bitmap; its work is done in SysCallback.
ELEMENT_HEADER* g_sys_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_sys_background), nullptr};

// "JoyDigTest": four red texts on the dark strip.
constexpr UINT32 kDigColour = 0x0000FA;
constexpr UINT32 kDigBackground = 0x323232;
// Bytes per text, including the terminator. snprintf cuts longer output, so a value of up to ten
// characters fits.
constexpr int kDigRoom = 16;
char g_dig_text[4][kDigRoom];

// Each Show callback writes its text into the element's buffer, bounded by max_string_length and
// skipped when there is no buffer, and returns the value itself.
FLOAT64 FSAPI ShowPropPosition(ELEMENT_STRING* e) {
  if (e && e->string && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, "%5.2f", g_inputs.prop_position);
  return g_inputs.prop_position;
}
FLOAT64 FSAPI ShowSteering(ELEMENT_STRING* e) {
  if (e && e->string && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, "%7.2f", g_inputs.steering_c);
  return g_inputs.steering_c;
}
FLOAT64 FSAPI ShowOnGround(ELEMENT_STRING* e) {
  if (e && e->string && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, "%10d", static_cast<int>(g_inputs.on_ground));
  return g_inputs.on_ground;
}
// Reads the live throttle 1 channel output from the tables, not from g_inputs.
FLOAT64 FSAPI ShowThrottle1(ELEMENT_STRING* e) {
  const int32_t v = padio::EventValue(padio::Tables().channels[padio::kThrottle1].output);
  if (e && e->string && e->max_string_length > 0)
    std::snprintf(e->string, e->max_string_length, "%10d", static_cast<int>(v));
  return v;
}

// Rows sit 15 pixels apart (y 1, 16, 31, 46), and each field keeps its text in its own g_dig_text
// row. The font name is copied and cut to fit the field's room.
ELEMENT_STRING DigField(int index, SINT32 y, STRING_CALLBACK cb, const char* font,
                        ELEMENT_HEADER** next) {
  ELEMENT_STRING e{};
  e.element_type = ELEMENT_TYPE_STRING;
  e.position = {1, y};
  e.next_element = next;
  e.image_flags = IMAGE_USE_ERASE;
  e.string = g_dig_text[index];
  e.max_string_length = kDigRoom;
  e.update_cb = cb;
  e.fg_color = kDigColour;
  e.bg_color = kDigBackground;
  e.hilite_color = kDigColour;
  std::snprintf(e.font_name, sizeof e.font_name, "%s", font);
  e.font_weight = 400;
  e.font_size = 14;
  e.char_count = 10;
  e.box = {120, 14};
  return e;
}

// Declared ahead because the next-lists point into the fields before they are defined. Field 0
// links to 1, 1 to 2 and 2 to 3, and 3 ends the chain.
extern ELEMENT_STRING g_dig_fields[4];
ELEMENT_HEADER* g_dig_next[4][2] = {
    {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_fields[1]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_fields[2]), nullptr},
    {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_fields[3]), nullptr},
    {nullptr, nullptr},
};
ELEMENT_STRING g_dig_fields[4] = {
    DigField(0, 1, ShowPropPosition, "Courier New", g_dig_next[0]),
    DigField(1, 16, ShowSteering, "Courier New", g_dig_next[1]),
    DigField(2, 31, ShowOnGround, "Courier New", g_dig_next[2]),
    DigField(3, 46, ShowThrottle1, "Arial", nullptr),
};
ELEMENT_HEADER* g_dig_children[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_fields[0]),
                                    nullptr};
ELEMENT_STATIC_IMAGE g_dig_background = {
    .element_type = ELEMENT_TYPE_STATIC_IMAGE,
    .resource_id = kJoyDigTestBitmap,
    .position = {0, 0},
    .next_element = g_dig_children,
    .image_flags = IMAGE_USE_ERASE,
};
ELEMENT_HEADER* g_dig_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_background), nullptr};

// ---------------------------------------------------------------- painting the screen

void PaintService() {
  // Nothing is painted until the element has a device context and a final image of positive size.
  ELEMENT_STATIC_IMAGE* e = &g_service_screen;
  if (e->hdc == nullptr || e->image_data.final_image == nullptr) return;
  const IMAGE* img = e->image_data.final_image;
  if (img->dim.x <= 0 || img->dim.y <= 0) return;
  padio::ScreenView view;
  // The view is rebuilt from the current screen state and tables on every paint.
  padio::BuildScreenView(padio::Screen(), padio::Tables(), &view);
  plat::Canvas* c = plat::CanvasFromDC(e->hdc);
  if (c == nullptr) return;
  padio::DrawConfigScreen(c, img->dim.x, img->dim.y, view);
  plat::ReleaseCanvas(c);
  // Clears IMAGE_ON_SCREEN after painting so that the freshly painted image is plotted again.
  e->image_flags &= ~static_cast<FLAGS32>(IMAGE_ON_SCREEN);
}

// ---------------------------------------------------------------- mouse areas

template <ScreenAction kAction>
BOOL32 FSAPI OnClick(PIXPOINT*, FLAGS32 flags) {
  // Only MOUSE_RIGHTSINGLE counts as a right click; a left click or a held repeat counts as left.
  // Returns 0.
  padio::PadScreenAction(kAction, (flags & MOUSE_RIGHTSINGLE) ? Click::kRight : Click::kLeft);
  return 0;
}

// Arrows repeat while held. Save and Load take both buttons without repeat. The key arrows take
// both and repeat, so a held right click steps ten keys on each repeat.
constexpr FLAGS32 kArrowClicks = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;
constexpr FLAGS32 kBothClicks = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;
constexpr FLAGS32 kBothRepeating = kBothClicks | MOUSE_DOWN_REPEAT;
// Each up arrow is 20 by 13 pixels, with its down arrow directly below: the channel pair covers y
// 4 to 17 and 17 to 30 at x 448.
constexpr SINT32 kArrowW = 20, kArrowH = 13;

template <ScreenAction kAction>
constexpr MOUSERECT Area(SINT32 x, SINT32 y, SINT32 w, SINT32 h, SINT32 cursor, FLAGS32 clicks) {
  return {MOUSE_RECT_CHILD, {x, y, w, h}, cursor, 0, clicks, 0, OnClick<kAction>, nullptr};
}
// Up and Down take both actions so that one macro can name the pair; each area fires only its own
// action.
template <ScreenAction kUp, ScreenAction kDown>
constexpr MOUSERECT Up(SINT32 x, SINT32 y, FLAGS32 clicks = kArrowClicks) {
  return Area<kUp>(x, y, kArrowW, kArrowH, CURSOR_UPARROW, clicks);
}
template <ScreenAction kUp, ScreenAction kDown>
constexpr MOUSERECT Down(SINT32 x, SINT32 y, FLAGS32 clicks = kArrowClicks) {
  return Area<kDown>(x, y, kArrowW, kArrowH, CURSOR_DOWNARROW, clicks);
}

// The optional argument, when given, replaces the arrows' click set; __VA_OPT__ drops the comma
// otherwise.
#define PAD_ARROWS(UP, DOWN, X, Y, ...)                                                 \
  Up<ScreenAction::UP, ScreenAction::DOWN>(X, Y __VA_OPT__(, ) __VA_ARGS__),            \
      Down<ScreenAction::UP, ScreenAction::DOWN>(X, Y + kArrowH __VA_OPT__(, ) __VA_ARGS__)

// One parent area covers the 480 by 350 screen, the children follow, and the end-parent and
// end-of-list entries close the list.
MOUSERECT g_service_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 480, 350}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    PAD_ARROWS(kChannelUp, kChannelDown, 448, 4),
    PAD_ARROWS(kChannelDeviceUp, kChannelDeviceDown, 448, 34),
    PAD_ARROWS(kAxisUp, kAxisDown, 314, 64),
    Area<ScreenAction::kToggleReverse>(433, 70, 9, 15, CURSOR_HAND, MOUSE_LEFTSINGLE),
    PAD_ARROWS(kSensitivityUp, kSensitivityDown, 161, 94),
    PAD_ARROWS(kCentringUp, kCentringDown, 359, 94),
    PAD_ARROWS(kFilterUp, kFilterDown, 161, 124),
    PAD_ARROWS(kNonlinearityUp, kNonlinearityDown, 359, 124),
    Area<ScreenAction::kSave>(444, 104, 25, 35, CURSOR_HAND, kBothClicks),
    Area<ScreenAction::kLoad>(398, 104, 25, 35, CURSOR_HAND, kBothClicks),
    PAD_ARROWS(kKeyUp, kKeyDown, 448, 209, kBothRepeating),
    PAD_ARROWS(kKeyDeviceUp, kKeyDeviceDown, 448, 239),
    PAD_ARROWS(kButtonNext, kButtonPrevious, 314, 269),
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

#undef PAD_ARROWS

// Holds only the parent and end entries, for gauges without clickable areas.
MOUSERECT g_no_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

// ---------------------------------------------------------------- callbacks and routines

void FSAPI SysCallback(GAUGEHDR*, SINT32 service, UINT32) {
  // On connect, the program's full path and the ATC identification go to PadConnect.
  if (service == PANEL_SERVICE_CONNECT_TO_WINDOW) {
    char program[plat::kMaxPath] = {};
    plat::ProgramPath(program, sizeof program);
    padio::PadConnect(program, padio::AircraftAtcId(g_joy_panels));
  } else if (service == PANEL_SERVICE_PRE_UPDATE) {
    // Inputs are read and stored first, so the diagnostic strip shows the same values the runtime
    // used.
    g_inputs = ReadSimInputs();
    padio::PadSysUpdate(g_inputs, SendKeyEvent, nullptr);
  }
}

void FSAPI ServiceCallback(GAUGEHDR*, SINT32 service, UINT32) {
  // The screen's timers and lamps count down once per pre-update of this gauge; painting happens
  // only at pre-draw.
  if (service == PANEL_SERVICE_PRE_UPDATE) padio::TickScreen(&padio::Screen());
  else if (service == PANEL_SERVICE_PRE_DRAW) PaintService();
}

// One set of static routines per element list, so each gauge header can point at plain functions.
// Each routine passes the list head kList[0].
template <ELEMENT_HEADER** kList>
struct Routines {
  static void FSAPI Query() {
    if (g_joy_panels && g_joy_panels->element_list_query) g_joy_panels->element_list_query(kList[0]);
  }
  static void FSAPI Install(PVOID resources) {
    if (g_joy_panels && g_joy_panels->element_list_install)
      g_joy_panels->element_list_install(kList[0], resources);
  }
  static void FSAPI Initialise() {
    if (g_joy_panels && g_joy_panels->element_list_initialize)
      g_joy_panels->element_list_initialize(kList[0]);
  }
  static void FSAPI Update() {
    if (g_joy_panels && g_joy_panels->element_list_update) g_joy_panels->element_list_update(kList[0]);
  }
  static void FSAPI Generate(UINT32 phase) {
    if (g_joy_panels && g_joy_panels->element_list_generate)
      g_joy_panels->element_list_generate(kList[0], phase);
  }
  static void FSAPI Draw() {
    if (g_joy_panels && g_joy_panels->element_list_plot) g_joy_panels->element_list_plot(kList[0]);
  }
  static void FSAPI Kill() {
    if (g_joy_panels && g_joy_panels->element_list_kill) g_joy_panels->element_list_kill(kList[0]);
  }
};

// Builds a header of version FS800, with the width given in millimetres.
template <ELEMENT_HEADER** kList>
constexpr GAUGEHDR Gauge(const char* name, UINT32 width, MOUSERECT* mouse, GAUGE_CALLBACK cb) {
  GAUGEHDR g{};
  g.gauge_header_version = GAUGE_HEADER_VERSION_FS800;
  g.gauge_name = name;
  g.elements_list = kList;
  g.query_routine = Routines<kList>::Query;
  g.install_routine = Routines<kList>::Install;
  g.initialize_routine = Routines<kList>::Initialise;
  g.update_routine = Routines<kList>::Update;
  g.generate_routine = Routines<kList>::Generate;
  g.draw_routine = Routines<kList>::Draw;
  g.kill_routine = Routines<kList>::Kill;
  g.size_x_mm = width;
  g.mouse_rect = mouse;
  g.gauge_callback = cb;
  return g;
}

}  // namespace

// The exported headers: JoySYS is 15 wide, JoyDigTest 360 and JoyService 480.
GAUGEHDR g_joy_sys_gauge = Gauge<g_sys_list>("JoySYS", 15, g_no_mouse, SysCallback);
GAUGEHDR g_joy_dig_test_gauge = Gauge<g_dig_list>("JoyDigTest", 360, g_no_mouse, nullptr);
GAUGEHDR g_joy_service_gauge =
    Gauge<g_service_list>("JoyService", 480, g_service_mouse, ServiceCallback);

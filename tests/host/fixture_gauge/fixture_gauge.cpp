// A small gauge module that exercises what the simulator stand-in offers, so that the host's
// tests do not depend on the navigator. Built twice (FixtureA and FixtureB, FIXTURE_TAG 'A' or
// 'B'); each copy:
//   - has one gauge "Fixture<T>": a 40 x 20 face (transparency) holding a 20 x 10 device-context
//     element at (10,5) that it paints at pre-draw, a two-picture icon at (30,0) showing whether
//     the last click was a left one, and a string element at (0,12) with the click count;
//   - a mouse table: area 1 at (0,0,20,20) takes left and right clicks, area 2 at (20,0,20,20)
//     takes the wheel; each click queues code 10 x area + kind (left 1, right 2, wheel up 3,
//     wheel down 4) for its worker thread;
//   - a worker thread that waits on a semaphore for at most 500 ms: a time-out counts a tick, a
//     code is taken, counted and stamped with the tick counter;
//   - at pre-update: sends key event 1000 + code with the stamp as value for each code the
//     worker took since the last update; publishes "FIX_<T>_TICKS", the aircraft as read from the
//     token variables ("FIX_<T>_LAT", "_LON", "_HDG", "_MAGHDG", "_VAR", "_GS" knots, "_TRK",
//     "_ALT" feet, "_GROUND", "_UTC" hhmmss, "_DOY", "_YEAR"), "FIX_<T>_ECHO" = 2 x "FIX_INPUT"
//     (when that panel variable exists), and "FIX_<T>_SEES_<O>" = the other copy's registered
//     "FIX_<O>_CODES" (-1 when absent); FixtureA also sends key event 66042 (autopilot heading)
//     with the value of "FIX_AP_HDG" while that panel variable exists;
//   - registers "FIX_<T>_CODES" (FLOAT64) and "FIX_<T>_LEFT" (BOOL) by name from pre-install to
//     pre-kill;
//   - adds menu item 0xF100 + T under 0xF0FF; its command toggles panel window 18000 + T, sends
//     key event 2000 + T with the number of commands so far, and publishes "FIX_<T>_WINDOW" (the
//     window's visibility);
//   - leaves bit 31 of its device-context element set after drawing while the panel variable
//     "FIX_KEEP_BIT" is non-zero (a module that forgets to ask for a repaint);
//   - exports FixtureServices (every service received, "service:extra" with extra 0 or x);
//   - exports GaugeProbeState ("ticks N codes M last C imports ok|bad") and GaugeProbeScreen
//     (2 rows of 23 cells showing code page 1251 letters, symbols 1..7 and every attribute kind).
// Threads: the gauge routines, callbacks, mouse and menu handlers run on the simulator's thread;
// the worker only touches the queue (under its lock) and the atomics.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gauge_interface.h"
#include "platform/fpu_precision.h"
#include "platform/host_hooks.h"
#include "platform/platform.h"

#ifndef FIXTURE_TAG
#define FIXTURE_TAG 'A'
#endif
#define FIXTURE_OTHER (FIXTURE_TAG == 'A' ? 'B' : 'A')

#if defined(_WIN32)
#define FIXTURE_EXPORT __declspec(dllexport)
#else
#define FIXTURE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
FIXTURE_EXPORT IMPORT_ENTRY ImportTable[] = {
    {IMPORT_ID_PANELS, nullptr}, {IMPORT_ID_HOST_MENU, nullptr}, {0x19, nullptr}, {0, nullptr}};
}

namespace {

PANELS* Panels() { return static_cast<PANELS*>(ImportTable[0].fn_ptr); }
HOST_MENU_TABLE* Menus() { return static_cast<HOST_MENU_TABLE*>(ImportTable[1].fn_ptr); }

void Name(char* out, size_t cap, const char* suffix) {
  std::snprintf(out, cap, "FIX_%c_%s", FIXTURE_TAG, suffix);
}

void Publish(const char* suffix, double v) {
  char name[64];
  Name(name, sizeof name, suffix);
  Panels()->set_named_variable_value(Panels()->register_named_variable(name), v);
}

// ---------------------------------------------------------------- worker and its queue

constexpr int kQueueSize = 256;
constexpr int kDoneSize = 256;

plat::Lock* g_lock = nullptr;
plat::Semaphore* g_sem = nullptr;
plat::Thread* g_worker = nullptr;
std::atomic<int> g_stop{0};
std::atomic<int> g_ticks{0};
std::atomic<int> g_codes{0};
std::atomic<int> g_last_code{0};
int g_queue[kQueueSize];
int g_queue_count = 0;                 // under g_lock
struct Done { int code; uint32_t tick; };
Done g_done[kDoneSize];
int g_done_count = 0;                  // under g_lock
bool g_imports_ok = false;

uint32_t Worker(void*) {
  for (;;) {
    plat::WaitResult r = plat::WaitSemaphore(g_sem, 500);
    if (g_stop.load()) break;
    if (r == plat::WaitResult::TimedOut) {
      g_ticks.fetch_add(1);
      continue;
    }
    if (r != plat::WaitResult::Signalled) break;
    plat::EnterLock(g_lock);
    int code = 0;
    if (g_queue_count > 0) {
      code = g_queue[0];
      std::memmove(g_queue, g_queue + 1, sizeof(int) * static_cast<size_t>(g_queue_count - 1));
      --g_queue_count;
      if (g_done_count < kDoneSize) g_done[g_done_count++] = {code, plat::TickCount()};
    }
    plat::LeaveLock(g_lock);
    if (code != 0) {
      g_codes.fetch_add(1);
      g_last_code.store(code);
    }
  }
  return 0;
}

// ---------------------------------------------------------------- simulator-thread state

double g_codes_value = 0;   // registered as FIX_<T>_CODES
int32_t g_left = 0;         // registered as FIX_<T>_LEFT
int g_menu_count = 0;
MODULE_VAR g_tokens[12] = {
    {TOKEN_LATITUDE},        {TOKEN_LONGITUDE},           {TOKEN_TRUE_HEADING},
    {TOKEN_MAGNETIC_HEADING}, {TOKEN_MAGNETIC_VARIATION}, {TOKEN_GROUND_VELOCITY_NORTH},
    {TOKEN_GROUND_VELOCITY_EAST}, {TOKEN_ALTITUDE},       {TOKEN_ON_GROUND},
    {TOKEN_UTC_HOUR},        {TOKEN_UTC_MINUTE},          {TOKEN_SECONDS}};
MODULE_VAR g_doy = {TOKEN_UTC_DAY_OF_YEAR};
MODULE_VAR g_year = {TOKEN_UTC_YEAR};

BOOL32 FSAPI Click(int area, PIXPOINT*, FLAGS32 flags) {
  int kind = (flags & MOUSE_LEFTSINGLE) ? 1 : (flags & MOUSE_RIGHTSINGLE) ? 2
           : (flags & MOUSE_WHEEL_UP) ? 3 : (flags & MOUSE_WHEEL_DOWN) ? 4 : 9;
  g_left = kind == 1;
  plat::EnterLock(g_lock);
  bool queued = g_queue_count < kQueueSize;
  if (queued) g_queue[g_queue_count++] = area * 10 + kind;
  plat::LeaveLock(g_lock);
  if (queued) plat::ReleaseSemaphore(g_sem);
  return 1;
}
BOOL32 FSAPI ClickArea1(PIXPOINT* p, FLAGS32 f) { return Click(1, p, f); }
BOOL32 FSAPI ClickArea2(PIXPOINT* p, FLAGS32 f) { return Click(2, p, f); }

void FSAPI MenuCommand(UINT32 id, PVOID, UINT32) {
  if (id != 0xF100u + FIXTURE_TAG) return;
  ++g_menu_count;
  Panels()->panel_window_toggle(18000 + FIXTURE_TAG);
  Panels()->trigger_key_event(2000 + FIXTURE_TAG, static_cast<UINT32>(g_menu_count));
  Publish("WINDOW", Panels()->is_panel_window_visible_ident(18000 + FIXTURE_TAG));
}

void PreUpdate() {
  PANELS* p = Panels();
  for (MODULE_VAR& v : g_tokens) p->lookup_var(&v);
  p->lookup_var(&g_doy);
  p->lookup_var(&g_year);
  Publish("LAT", g_tokens[0].var_value.n * 8.998425275576774e-6);
  Publish("LON", g_tokens[1].var_value.n * (360.0 / 281474976710656.0));
  Publish("HDG", g_tokens[2].var_value.n);
  Publish("MAGHDG", g_tokens[3].var_value.n);
  Publish("VAR", g_tokens[4].var_value.n);
  double vn = g_tokens[5].var_value.n, ve = g_tokens[6].var_value.n;
  double fps_per_kt = 6076.115485564304 / 3600.0;
  Publish("GS", std::sqrt(vn * vn + ve * ve) / fps_per_kt);
  double trk = std::atan2(ve, vn) * 57.29577951308232;
  Publish("TRK", trk < 0 ? trk + 360 : trk);
  Publish("ALT", g_tokens[7].var_value.n * 3.280839895013123);
  Publish("GROUND", g_tokens[8].var_value.n);
  Publish("UTC", g_tokens[9].var_value.n * 10000 + g_tokens[10].var_value.n * 100 +
                     static_cast<int>(g_tokens[11].var_value.n));
  Publish("DOY", g_doy.var_value.n);
  Publish("YEAR", g_year.var_value.n);
  Publish("TICKS", g_ticks.load());

  int input = p->check_named_variable("FIX_INPUT");
  if (input >= 0) Publish("ECHO", 2 * p->get_named_variable_value(input));
  // FixtureA plays an autopilot coupling: while "FIX_AP_HDG" exists it commands that heading
  // (degrees magnetic) with key event 66042 every update.
  int ap = p->check_named_variable("FIX_AP_HDG");
  if (FIXTURE_TAG == 'A' && ap >= 0)
    p->trigger_key_event(KEY_AP_HEADING_SET, static_cast<UINT32>(p->get_named_variable_value(ap)));

  char other[64];
  std::snprintf(other, sizeof other, "FIX_%c_CODES", FIXTURE_OTHER);
  MODULE_VAR mv{};
  p->initialize_var_by_name(&mv, other);
  char sees[16];
  std::snprintf(sees, sizeof sees, "SEES_%c", FIXTURE_OTHER);
  double seen = -1;
  if (mv.var_ptr != nullptr) std::memcpy(&seen, mv.var_ptr, sizeof seen);
  Publish(sees, seen);

  Done done[kDoneSize];
  plat::EnterLock(g_lock);
  int n = g_done_count;
  std::memcpy(done, g_done, sizeof(Done) * static_cast<size_t>(n));
  g_done_count = 0;
  plat::LeaveLock(g_lock);
  for (int i = 0; i < n; ++i) p->trigger_key_event(1000 + static_cast<ID>(done[i].code), done[i].tick);
  g_codes_value = g_codes.load();
}

// ---------------------------------------------------------------- elements and gauge

ELEMENT_STATIC_IMAGE g_screen = {};
ELEMENT_ICON g_icon = {};
char g_text[16];
ELEMENT_STRING g_string = {};
ELEMENT_HEADER* g_face_children[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_screen),
                                     reinterpret_cast<ELEMENT_HEADER*>(&g_icon),
                                     reinterpret_cast<ELEMENT_HEADER*>(&g_string), nullptr};
ELEMENT_STATIC_IMAGE g_face = {};
ELEMENT_HEADER* g_elements[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_face), nullptr};

FLOAT64 FSAPI IconPicture(ELEMENT_ICON*) { return g_left ? 1 : 0; }
FLOAT64 FSAPI StringText(ELEMENT_STRING* s) {
  std::snprintf(s->string, s->max_string_length, "%d", g_codes.load());
  return g_codes.load();
}

void PreDraw() {
  if (g_screen.hdc == nullptr) return;
  plat::Canvas* c = plat::CanvasFromDC(g_screen.hdc);
  int w = g_screen.image_data.final_image->dim.x, h = g_screen.image_data.final_image->dim.y;
  plat::Brush* b = plat::CreateBrush(g_codes.load() % 2 ? 0x0000C000 : 0x000000C0);
  plat::FillRect(c, 0, 0, w, h, b);
  plat::DeleteBrush(b);
  plat::ReleaseCanvas(c);
  // Drawn: ask for a repaint — unless the panel variable "FIX_KEEP_BIT" is non-zero, a module
  // that forgets to (its picture must then stay as the simulator last took it).
  const int keep = Panels()->check_named_variable("FIX_KEEP_BIT");
  if (keep >= 0 && Panels()->get_named_variable_value(keep) != 0) return;
  g_screen.image_flags &= ~IMAGE_ON_SCREEN;
}

// Every service the callback received with its extra data, "service:extra" separated by
// blanks (extra data shown as 0 or "x" for any other value), for FixtureServices.
char g_services[2048];
void LogService(SINT32 service, UINT32 extra) {
  size_t len = std::strlen(g_services);
  if (len + 16 < sizeof g_services)
    std::snprintf(g_services + len, sizeof g_services - len, "%s%d:%s", len ? " " : "",
                  static_cast<int>(service), extra == 0 ? "0" : "x");
}

void FSAPI GaugeCallback(GAUGEHDR*, SINT32 service, UINT32 extra) {
  LogService(service, extra);
  // As a shipped module does: its sums at 53 bits whatever the simulator's thread runs at (at
  // 24 bits the published latitude and track would differ in the sixth decimal).
  plat::ScopedFpuPrecision precision;
  char name[64];
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      Name(name, sizeof name, "CODES");
      Panels()->register_var_by_name(&g_codes_value, TYPE_FLOAT64, name);
      Name(name, sizeof name, "LEFT");
      Panels()->register_var_by_name(&g_left, TYPE_BOOL, name);
      break;
    case PANEL_SERVICE_PRE_UPDATE: PreUpdate(); break;
    case PANEL_SERVICE_PRE_DRAW: PreDraw(); break;
    case PANEL_SERVICE_PRE_KILL:
      Name(name, sizeof name, "CODES");
      Panels()->unregister_var_by_name(name);
      Name(name, sizeof name, "LEFT");
      Panels()->unregister_var_by_name(name);
      break;
    default: break;
  }
}

ELEMENT_HEADER* Head() { return g_elements[0]; }
void FSAPI Query() { Panels()->element_list_query(Head()); }
void FSAPI Install(PVOID h) { Panels()->element_list_install(Head(), h); }
void FSAPI Initialize() { Panels()->element_list_initialize(Head()); }
void FSAPI Update() { Panels()->element_list_update(Head()); }
void FSAPI Generate(UINT32 phase) { Panels()->element_list_generate(Head(), phase); }
void FSAPI Draw() { Panels()->element_list_plot(Head()); }
void FSAPI Kill() { Panels()->element_list_kill(Head()); }

MOUSERECT g_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 40, 20}, CURSOR_NORMAL, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_CHILD, {0, 0, 20, 20}, CURSOR_HAND, 0, MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE, 0,
     ClickArea1, nullptr},
    {MOUSE_RECT_CHILD, {20, 0, 20, 20}, CURSOR_HAND, 0, MOUSE_WHEEL_UP | MOUSE_WHEEL_DOWN, 0,
     ClickArea2, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr}};

const char kGaugeName[] = {'F', 'i', 'x', 't', 'u', 'r', 'e', FIXTURE_TAG, 0};

GAUGEHDR g_header = [] {
  GAUGEHDR h{};
  h.gauge_header_version = GAUGE_HEADER_VERSION_FS800;
  h.gauge_name = kGaugeName;
  h.elements_list = g_elements;
  h.query_routine = Query;
  h.install_routine = Install;
  h.initialize_routine = Initialize;
  h.update_routine = Update;
  h.generate_routine = Generate;
  h.draw_routine = Draw;
  h.kill_routine = Kill;
  h.size_x_mm = 40;
  h.mouse_rect = g_mouse;
  h.gauge_callback = GaugeCallback;
  return h;
}();

void InitElements() {
  g_face.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  g_face.resource_id = 100;
  g_face.image_flags = IMAGE_USE_TRANSPARENCY;
  g_face.next_element = g_face_children;
  g_screen.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  g_screen.resource_id = 101;
  g_screen.position = {10, 5};
  g_screen.image_flags = IMAGE_USE_ERASE | IMAGE_CREATE_DIBSECTION;
  g_icon.element_type = ELEMENT_TYPE_ICON;
  g_icon.resource_id = 102;
  g_icon.position = {30, 0};
  g_icon.num_icons = 2;
  g_icon.update_cb = IconPicture;
  g_string.element_type = ELEMENT_TYPE_STRING;
  g_string.position = {0, 12};
  g_string.box = {40, 8};
  g_string.max_string_length = sizeof g_text;
  g_string.update_cb = StringText;
  g_string.fg_color = 0x00FFFFFF;
  g_string.bg_color = 0x00202020;
  g_string.draw_text_flags = 6;
}

void FSAPI ModuleInit() {
  g_imports_ok = ImportTable[0].fn_ptr != nullptr && ImportTable[1].fn_ptr != nullptr &&
                 ImportTable[2].fn_ptr == nullptr;
  InitElements();
  g_lock = plat::CreateLock();
  g_sem = plat::CreateSemaphore(0, kQueueSize);
  g_stop.store(0);
  g_worker = plat::StartThread(Worker, nullptr);
  Menus()->register_menu_callback(8, MenuCommand, nullptr, 0x80050000u);
  Menus()->add_menu_item(0, 0xF0FF, "Fixtures");
  char caption[32];
  std::snprintf(caption, sizeof caption, "Fixture %c", FIXTURE_TAG);
  Menus()->add_menu_item(0xF0FF, 0xF100u + FIXTURE_TAG, caption);
}

void FSAPI ModuleDeinit() {
  g_stop.store(1);
  plat::JoinThread(g_worker);  // the worker notices the flag at its next time-out
  g_worker = nullptr;
  Menus()->remove_menu_item(0xF100u + FIXTURE_TAG);
  Menus()->remove_menu_item(0xF0FF);
  Menus()->unregister_menu_callback(8, MenuCommand, nullptr, 0x80050000u);
  plat::CloseSemaphore(g_sem);
  plat::DeleteLock(g_lock);
}

}  // namespace

extern "C" {
FIXTURE_EXPORT GAUGESLINKAGE Linkage = {
    MODULE_ID_GAUGES, ModuleInit, ModuleDeinit, 0, 0, MODULE_VERSION_FS9, {&g_header, nullptr}};

// The services received so far (see LogService), cut to cap.
FIXTURE_EXPORT int FixtureServices(char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  int n = std::snprintf(out, static_cast<size_t>(cap), "%s", g_services);
  return n < cap ? n : cap - 1;
}

FIXTURE_EXPORT int GaugeProbeState(char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  int n = std::snprintf(out, static_cast<size_t>(cap), "ticks %d codes %d last %d imports %s",
                        g_ticks.load(), g_codes.load(), g_last_code.load(),
                        g_imports_ok ? "ok" : "bad");
  return n < cap ? n : cap - 1;
}

FIXTURE_EXPORT int GaugeProbeScreen(unsigned char* chars, uint32_t* attrs, int max_cells,
                                    int* rows, int* columns) {
  if (max_cells < 46) return 0;
  // Row 0: the tag, the click count, the degree sign and Cyrillic letters (code page 1251).
  char row0[24];
  std::snprintf(row0, sizeof row0, "FIX %c %-5d\xB0\xC0\xC1\xE0\xFF\xA8\xB8", FIXTURE_TAG,
                g_codes.load());
  // Row 1: the symbol codes and one cell of every attribute kind.
  static const unsigned char row1[23] = {1, 2, 3, 4, 5, 6, 7, ' ', 'I', 'B', 'X', 's', 't',
                                         'p', 'P', '?', ' ', '<', '>', '{', '}', '^', '|'};
  static const uint32_t attr1[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0x40000000u, 0x80000000u,
                                     0xC0000000u, 0x04000000u, 0x06000000u, 0x10000000u,
                                     0x50000000u, 0x01000000u, 0, 0, 0, 0, 0, 0, 0};
  for (int c = 0; c < 23; ++c) {
    chars[c] = c < static_cast<int>(std::strlen(row0)) ? static_cast<unsigned char>(row0[c]) : ' ';
    attrs[c] = 0;
    chars[23 + c] = row1[c];
    attrs[23 + c] = attr1[c];
  }
  *rows = 2;
  *columns = 23;
  return 46;
}
}  // extern "C"

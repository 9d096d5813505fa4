#include "joy_gauges.h"

PANELS* g_joy_panels = nullptr;

// The device layer arrives with the joystick support; the module loads and shows its gauges.
void JoyInitialise() {}
void JoyShutdown() {}

namespace {

ELEMENT_STATIC_IMAGE Background(ID resource) {
  ELEMENT_STATIC_IMAGE e{};
  e.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  e.resource_id = resource;
  e.image_flags = IMAGE_USE_ERASE;
  return e;
}

ELEMENT_STATIC_IMAGE g_sys_background = Background(kJoySysBitmap);
ELEMENT_STATIC_IMAGE g_dig_background = Background(kJoyDigTestBitmap);
ELEMENT_STATIC_IMAGE g_service_background = Background(kJoyServiceBitmap);
ELEMENT_HEADER* g_sys_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_sys_background), nullptr};
ELEMENT_HEADER* g_dig_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_dig_background), nullptr};
ELEMENT_HEADER* g_service_list[] = {reinterpret_cast<ELEMENT_HEADER*>(&g_service_background),
                                    nullptr};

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

void FSAPI SysCallback(GAUGEHDR*, SINT32, UINT32) {}
void FSAPI ServiceCallback(GAUGEHDR*, SINT32, UINT32) {}

MOUSERECT g_no_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

template <ELEMENT_HEADER** kList>
constexpr GAUGEHDR Gauge(const char* name, UINT32 width, GAUGE_CALLBACK cb) {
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
  g.mouse_rect = g_no_mouse;
  g.gauge_callback = cb;
  return g;
}

}  // namespace

GAUGEHDR g_joy_sys_gauge = Gauge<g_sys_list>("JoySYS", 15, SysCallback);
GAUGEHDR g_joy_dig_test_gauge = Gauge<g_dig_list>("JoyDigTest", 360, nullptr);
GAUGEHDR g_joy_service_gauge = Gauge<g_service_list>("JoyService", 480, ServiceCallback);

// orvant-trainer: the navigator on the desktop. Loads the real orvant and navbridge modules
// through the simulator stand-in's machinery (host/simulator.h), shows the navigator's panel
// face with its live screen and the bridge's value display at a scale of 1..4 in an SDL window,
// hands mouse clicks, right clicks and the wheel to the gauges' own mouse areas, and flies the
// simple aircraft from the keyboard (flight_controls.h). Virtual time advances by one 50 ms
// simulator frame (times the time factor) per window frame; the wall clock only paces the
// window at 20 frames a second. Closing the window kills the gauges and shuts the modules down.
#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "civil_time.h"
#include "demo_world_folder.h"
#include "flight_controls.h"
#include "gauge_picture.h"
#include "gps_plan.h"
#include "ident_typing.h"
#include "key_table.h"
#include "mouse_routing.h"
#include "panel_layout.h"
#include "pln_file.h"
#include "screen_dump.h"
#include "screen_text.h"
#include "simulator.h"
#include "status_text.h"
#include "text_strip.h"
#include "trainer_options.h"
#include "variables.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {

// Where the demonstration world starts: on the ground at the demo airport, pointing west.
constexpr double kStartLatitude = 55.9726;
constexpr double kStartLongitude = 37.4146;
constexpr double kStartHeading = 250;
constexpr double kStartVariation = 9;

constexpr const char* kPowerVariable = "XXXXX";  // the panel's power signal the bridge reads
constexpr uint32_t kNavigatorWindowIdent = 18000;
constexpr const char* kMenuApToggle = "ORVANT AP Toggle";
constexpr const char* kMenuHideShow = "ORVANT Hide/Show";
constexpr const char* kMenuImportPlan = "ORVANT AFP->FPL0";
constexpr uint32_t kBackground = 0x202024;
constexpr uint32_t kHoverOutline = 0xFFD228;  // the area under the pointer
constexpr uint32_t kBackOutline = 0x50A0FF;   // a knob's back side (help overlay)
constexpr uint32_t kForwardOutline = 0x50E66E;
constexpr uint32_t kButtonOutline = 0xFFD228;
constexpr int kHelpLineHeight = 16;           // window pixels a line of the help overlay
constexpr int kMinHelpLineHeight = 8;

// Exit status: 0 after a normal quit; 1 the modules or the --plan file could not be loaded; 2 a
// bad command line; 3 no display to open the window on.
constexpr int kExitStartFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;

struct Trainer {
  trainer::Options options;
  trainer::PanelLayout layout;
  host::InstalledGauge* navigator = nullptr;
  host::InstalledGauge* bridge_display = nullptr;
  trainer::RunState run;
  int32_t power_variable = -1;
  int shots = 0;
  bool screenshot_pending = false;  // taken after the next frame is shown
  bool help_shown = false;          // the F1 overlay
  int mouse_x = -1, mouse_y = -1;   // the pointer, window (logical) pixels
  std::vector<uint32_t> frame;
};

std::string ModulePath(const std::string& dir, const char* name, const char* built) {
  if (dir.empty()) return built;
  return (std::filesystem::path(dir) / name).string();
}

bool RunMenuByCaption(const char* caption) {
  for (const host::MenuItem& m : host::Sim().menu_items)
    if (m.caption == caption) return host::RunMenuCommand(m.item_id);
  return false;
}

bool NavigatorShown() {
  for (uint32_t w : host::Sim().hidden_windows)
    if (w == kNavigatorWindowIdent) return false;
  return true;
}

// The simulator's clock and the computer's clock start at the wall clock's UTC time.
void StartClocks() {
  int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  now_ms -= now_ms % 1000;
  host::Sim().aircraft.utc_epoch_ms = now_ms;
  host::Sim().aircraft.utc_set_at_ms = host::Sim().now_ms;
  host::SetComputerClock(now_ms);
}

bool StartModules(Trainer* t, const std::string& sim, std::string* error) {
  host::StartSimulator();
  host::SetRoot(sim);
  StartClocks();
  host::Aircraft& a = host::Sim().aircraft;
  a.latitude_deg = kStartLatitude;
  a.longitude_deg = kStartLongitude;
  a.heading_deg = a.track_deg = kStartHeading;
  a.variation_deg = kStartVariation;
  a.on_ground = true;
  if (!t->options.plan.empty()) {  // the simulator's flight plan, for the import menu entry
    std::ifstream in(t->options.plan, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<host::GpsWaypoint> route;
    std::string why;
    if (!in || !trainer::ParsePlanFile(text.str(), &route, &why)) {
      *error = t->options.plan + ": " + (in ? why : std::string("cannot be read"));
      return false;
    }
    if (!host::SetGpsPlan(route, error)) return false;
  }
  t->power_variable = host::RegisterNamedVariable(kPowerVariable);
  host::SetNamedVariable(t->power_variable, 1);
  if (host::LoadGaugeModule(ModulePath(t->options.modules, "orvant.gau", ORV_TRAINER_ORVANT),
                            error) == nullptr ||
      host::LoadGaugeModule(
          ModulePath(t->options.modules, "navbridge.gau", ORV_TRAINER_NAVBRIDGE), error) ==
          nullptr)
    return false;
  int nav_w = 0, nav_h = 0, br_w = 0, br_h = 0;
  if (!host::GaugeDesignSize("Orvant", &nav_w, &nav_h) ||
      !host::GaugeDesignSize("GPS_Test", &br_w, &br_h)) {
    *error = "the modules have no gauges Orvant and GPS_Test with a face";
    return false;
  }
  t->layout = trainer::MakeLayout(t->options.scale, nav_w, nav_h, br_w, br_h);
  int s = t->layout.scale;
  t->navigator = host::InstallGauge("Orvant", nav_w * s, nav_h * s, error);
  if (t->navigator == nullptr || host::InstallGauge("GPS_In_Out", 0, 0, error) == nullptr)
    return false;
  t->bridge_display = host::InstallGauge("GPS_Test", br_w * s, br_h * s, error);
  return t->bridge_display != nullptr;
}

// The aircraft and simulator keys: arrows and pages alone, the commands with Ctrl (letters and
// digits alone type into the navigator's ident).
trainer::TrainerKey KeyOf(SDL_Keycode k, uint16_t mod) {
  using trainer::TrainerKey;
  switch (k) {
    case SDLK_LEFT: return TrainerKey::Left;
    case SDLK_RIGHT: return TrainerKey::Right;
    case SDLK_UP: return TrainerKey::Up;
    case SDLK_DOWN: return TrainerKey::Down;
    case SDLK_PAGEUP: return TrainerKey::PageUp;
    case SDLK_PAGEDOWN: return TrainerKey::PageDown;
    case SDLK_F12: return TrainerKey::Screenshot;
    default: break;
  }
  if ((mod & KMOD_CTRL) == 0) return TrainerKey::None;
  switch (k) {
    case SDLK_p: return TrainerKey::Pause;
    case SDLK_1: return TrainerKey::TimeX1;
    case SDLK_2: return TrainerKey::TimeX4;
    case SDLK_3: return TrainerKey::TimeX16;
    case SDLK_a: return TrainerKey::ApToggle;
    case SDLK_h: return TrainerKey::HideShow;
    case SDLK_f: return TrainerKey::ImportPlan;
    case SDLK_e: return TrainerKey::Power;
    case SDLK_q: return TrainerKey::Quit;
    default: return TrainerKey::None;
  }
}

// The navigator's control a key works (host key names), or nullptr.
const char* ControlOfKey(SDL_Keycode k, uint16_t mod) {
  if ((mod & KMOD_CTRL) != 0) {
    switch (k) {
      case SDLK_d: return "dto";
      case SDLK_m: return "msg";
      case SDLK_l: return "left-crsr";
      case SDLK_r: return "right-crsr";
      case SDLK_s: return "pull-scan";
      case SDLK_o: return "power";
      default: return nullptr;
    }
  }
  switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return "ent";
    case SDLK_BACKSPACE: case SDLK_DELETE: return "clr";
    default: return nullptr;
  }
}

// The knob a typed character works (host key names), or nullptr.
const char* ControlOfCharacter(char c) {
  switch (c) {
    case '[': return "left-inner-";
    case ']': return "left-inner+";
    case '{': return "left-outer-";
    case '}': return "left-outer+";
    case ',': return "right-inner-";
    case '.': return "right-inner+";
    case '<': return "right-outer-";
    case '>': return "right-outer+";
    default: return nullptr;
  }
}

// A click kind for an SDL mouse button; 0 for buttons the gauges do not take.
uint32_t ClickKindOf(uint8_t button) {
  if (button == SDL_BUTTON_LEFT) return MOUSE_LEFTSINGLE;
  if (button == SDL_BUTTON_RIGHT) return MOUSE_RIGHTSINGLE;
  return 0;
}

// Hands a click at window point (wx, wy) to the gauge under it.
void Click(Trainer* t, int wx, int wy, uint32_t kind) {
  if (kind == 0) return;
  int gx = 0, gy = 0;
  host::InstalledGauge* g = nullptr;
  if (NavigatorShown() &&
      trainer::WindowToGauge(t->layout, t->layout.navigator, wx, wy, &gx, &gy))
    g = t->navigator;
  else if (trainer::WindowToGauge(t->layout, t->layout.bridge, wx, wy, &gx, &gy))
    g = t->bridge_display;
  if (g == nullptr || g->header->mouse_rect == nullptr) return;
  host::RouteClick(g->header->mouse_rect, gx, gy, kind);
  host::SettleModules();
}

// Clicks the navigator's control as the host's `key NAME` does (the centre of its area).
void PressControl(Trainer* t, const char* name) {
  const host::KeyBinding* b = host::FindKeyBinding(name);
  if (b == nullptr || t->navigator->header->mouse_rect == nullptr) return;
  host::RouteClick(t->navigator->header->mouse_rect, b->x, b->y, b->click);
  host::SettleModules();
}

trainer::ScreenCells PublishedCells() {
  trainer::ScreenCells cells;
  host::LoadedModule* m = host::ProbeModule(true);
  if (m == nullptr) return cells;
  constexpr int kMaxCells = 64 * 64;
  std::vector<unsigned char> chars(kMaxCells);
  std::vector<uint32_t> attrs(kMaxCells);
  int rows = 0, columns = 0;
  int n = m->probe_screen(chars.data(), attrs.data(), kMaxCells, &rows, &columns);
  if (n <= 0 || n > kMaxCells || rows <= 0 || columns <= 0 || rows * columns > n) return cells;
  for (int r = 0; r < rows; ++r) {
    std::string line, letters;
    for (int c = 0; c < columns; ++c) {
      line += static_cast<char>(chars[r * columns + c]);
      letters += host::AttributeLetter(attrs[r * columns + c]);
    }
    cells.chars.push_back(line);
    cells.attrs.push_back(letters);
  }
  return cells;
}

// Types one ident character: turns the inner knob of the window whose cursor is on until the
// character shows, then moves to the next character with the outer ring.
void TypeCharacter(Trainer* t, char c) {
  trainer::TypingWindow window = trainer::TypingWindow::None;
  for (int i = 0; i < trainer::kMaxStepsPerCharacter; ++i) {
    trainer::TypingStep step = trainer::NextTypingStep(PublishedCells(), c);
    if (step.window == trainer::TypingWindow::None) return;  // no cursor to type into
    window = step.window;
    if (step.inner == 0) break;
    bool left = step.window == trainer::TypingWindow::Left;
    PressControl(t, left ? (step.inner > 0 ? "left-inner+" : "left-inner-")
                         : (step.inner > 0 ? "right-inner+" : "right-inner-"));
  }
  PressControl(t, window == trainer::TypingWindow::Left ? "left-outer+" : "right-outer+");
}

// The navigator's child area under window point (wx, wy), or nullptr.
const MOUSERECT* AreaAt(const Trainer* t, int wx, int wy) {
  int gx = 0, gy = 0;
  if (!NavigatorShown() ||
      !trainer::WindowToGauge(t->layout, t->layout.navigator, wx, wy, &gx, &gy))
    return nullptr;
  for (const MOUSERECT* r = t->navigator->header->mouse_rect;
       r != nullptr && r->rect_type != MOUSE_RECT_EOL; ++r) {
    const PIXBOX& b = r->relative_box;
    if (r->rect_type == MOUSE_RECT_CHILD && gx >= b.x && gx < b.x + b.size_x && gy >= b.y &&
        gy < b.y + b.size_y)
      return r;
  }
  return nullptr;
}

void Outline(Trainer* t, const MOUSERECT* r, uint32_t colour) {
  const int s = t->layout.scale, fw = t->layout.width;
  const PIXBOX& b = r->relative_box;
  int x0 = t->layout.navigator.x + b.x * s, y0 = t->layout.navigator.y + b.y * s;
  int x1 = x0 + b.size_x * s - 1, y1 = y0 + b.size_y * s - 1;
  auto put = [&](int x, int y) {
    if (x >= 0 && x < fw && y >= 0 && y < t->layout.strip_y)
      t->frame[static_cast<size_t>(y) * fw + x] = colour;
  };
  for (int k = 0; k < 2; ++k) {
    for (int x = x0; x <= x1; ++x) put(x, y0 + k), put(x, y1 - k);
    for (int y = y0; y <= y1; ++y) put(x0 + k, y), put(x1 - k, y);
  }
}

// F1: the keys listed over the dimmed window, every area outlined in the colour of what it does.
void DrawHelpOverlay(Trainer* t) {
  for (uint32_t& p : t->frame) p = (p >> 2) & 0x3F3F3F;
  std::string help = trainer::HelpText();
  help = help.substr(help.find("Mouse on the navigator"));
  std::vector<std::string> lines;
  std::stringstream in(help);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.push_back("Outlined: blue turns back, green forward, yellow buttons. F1, ? or Esc closes.");
  int h = std::max(kMinHelpLineHeight,
                   std::min(kHelpLineHeight, t->layout.strip_y / static_cast<int>(lines.size())));
  trainer::DrawTextLines(t->frame.data(), t->layout.width, t->layout.width, t->layout.strip_y, h,
                         lines);
  if (NavigatorShown())
    for (const MOUSERECT* r = t->navigator->header->mouse_rect;
         r != nullptr && r->rect_type != MOUSE_RECT_EOL; ++r) {
      if (r->rect_type != MOUSE_RECT_CHILD) continue;
      Outline(t, r, r->cursor == CURSOR_LEFTARROW    ? kBackOutline
                    : r->cursor == CURSOR_RIGHTARROW ? kForwardOutline
                                                     : kButtonOutline);
    }
}

void Blit(Trainer* t, const host::InstalledGauge* g, const trainer::GaugeSlot& slot) {
  int w = 0, h = 0;
  std::vector<uint32_t> px = host::PaintGauge(g, &w, &h);
  int fw = t->layout.width;
  for (int y = 0; y < h && slot.y + y < t->layout.strip_y; ++y)
    for (int x = 0; x < w && slot.x + x < fw; ++x)
      t->frame[static_cast<size_t>(slot.y + y) * fw + slot.x + x] = px[static_cast<size_t>(y) * w + x];
}

void Compose(Trainer* t) {
  t->frame.assign(static_cast<size_t>(t->layout.width) * t->layout.height, kBackground);
  if (NavigatorShown()) Blit(t, t->navigator, t->layout.navigator);
  Blit(t, t->bridge_display, t->layout.bridge);
  trainer::DrawStatusStrip(t->frame.data(), t->layout.width, t->layout.strip_y,
                           trainer::kStatusStripHeight,
                           trainer::StatusText(host::Sim().aircraft, t->run) + "   F1: help");
  if (t->help_shown) {
    DrawHelpOverlay(t);
  } else if (const MOUSERECT* r = AreaAt(t, t->mouse_x, t->mouse_y)) {
    Outline(t, r, kHoverOutline);
  }
}

// 16 x 16 arrows pointing left or right for the knobs' sides (the system has none).
SDL_Cursor* ArrowCursor(bool right) {
  Uint8 data[32] = {}, mask[32] = {};
  auto inside = [](int x, int y) {  // an arrow pointing left, its tip at (1, 8)
    int dy = y > 8 ? y - 8 : 8 - y;
    return (x >= 1 && x <= 7 && dy <= x - 1) || (x >= 7 && x <= 14 && dy <= 2);
  };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int sx = right ? 15 - x : x;
      bool in = inside(sx, y);
      bool edge = false;
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) edge = edge || inside(sx + ox, y + oy);
      if (in) data[y * 2 + x / 8] |= static_cast<Uint8>(0x80 >> (x % 8));
      if (in || edge) mask[y * 2 + x / 8] |= static_cast<Uint8>(0x80 >> (x % 8));
    }
  return SDL_CreateCursor(data, mask, 16, 16, right ? 14 : 1, 8);
}

struct Cursors {
  SDL_Cursor* normal = nullptr;
  SDL_Cursor* hand = nullptr;
  SDL_Cursor* left = nullptr;
  SDL_Cursor* right = nullptr;
  SDL_Cursor* shown = nullptr;
};

// The pointer over the area under it, shaped as the area's own cursor kind asks.
void ShapePointer(Trainer* t, Cursors* c) {
  const MOUSERECT* r = AreaAt(t, t->mouse_x, t->mouse_y);
  SDL_Cursor* want = c->normal;
  if (r != nullptr) {
    if (r->cursor == CURSOR_HAND) want = c->hand;
    if (r->cursor == CURSOR_LEFTARROW) want = c->left;
    if (r->cursor == CURSOR_RIGHTARROW) want = c->right;
  }
  if (want != nullptr && want != c->shown) {
    SDL_SetCursor(want);
    c->shown = want;
  }
}

// The window as shown (read back from the renderer) as a PNG, and the published screen text
// beside it: shots/trainer-N.png and shots/trainer-N.txt.
void Screenshot(Trainer* t, SDL_Renderer* renderer) {
  // The window's own pixels: the layout's size, or the size the window was resized to.
  int w = t->layout.width, h = t->layout.height;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), w * 4) != 0) {
    std::fprintf(stderr, "orvant-trainer: cannot read the window: %s\n", SDL_GetError());
    return;
  }
  for (uint32_t& p : px) p |= 0xFF000000u;  // opaque: RGBA bytes in memory order
  std::string base =
      (std::filesystem::path(t->options.shots) / ("trainer-" + std::to_string(++t->shots)))
          .string();
  if (stbi_write_png((base + ".png").c_str(), w, h, 4, px.data(), w * 4) == 0) {
    std::fprintf(stderr, "orvant-trainer: cannot write %s.png\n", base.c_str());
    return;
  }
  std::ofstream((base + ".txt").c_str(), std::ios::binary) << trainer::PublishedScreenText();
  std::printf("screenshot %s.png\n", base.c_str());
  std::fflush(stdout);
}

void HandleAction(Trainer* t, trainer::KeyAction action, bool* quit) {
  using trainer::KeyAction;
  switch (action) {
    case KeyAction::MenuApToggle: RunMenuByCaption(kMenuApToggle); break;
    case KeyAction::MenuHideShow: RunMenuByCaption(kMenuHideShow); break;
    case KeyAction::MenuImportPlan: RunMenuByCaption(kMenuImportPlan); break;
    case KeyAction::TogglePower:
      host::SetNamedVariable(t->power_variable, t->run.panel_power ? 1 : 0);
      break;
    case KeyAction::Screenshot: t->screenshot_pending = true; break;
    case KeyAction::Quit: *quit = true; break;
    case KeyAction::None: break;
  }
}

// Opens the connection to the display before anything else starts. SDL falls back to drivers
// that show nothing ("offscreen", "dummy") when there is no display: that is an error here
// unless SDL_VIDEODRIVER asked for it.
bool OpenDisplay(std::string* error) {
  // No OpenGL anywhere: the window gets a plain framebuffer (see the renderer below).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* no_display =
      "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set or cannot be "
      "reached): start it on a desktop, or under a virtual display (xvfb-run orvant-trainer)";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = std::string(no_display) + " [" + SDL_GetError() + "]";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      (asked == nullptr || std::strcmp(asked, driver) != 0)) {
    SDL_Quit();
    *error = no_display;
    return false;
  }
  return true;
}

int Run(Trainer* t) {
  SDL_Window* window =
      SDL_CreateWindow("Orvant trainer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       t->layout.width, t->layout.height, SDL_WINDOW_RESIZABLE);
  // The software renderer: one streaming texture 20 times a second needs no GPU, and it works
  // the same on every display, a virtual one included. A resized window shows the same frame
  // scaled (the logical size), and mouse positions come back in the frame's pixels.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer != nullptr) SDL_RenderSetLogicalSize(renderer, t->layout.width, t->layout.height);
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   t->layout.width, t->layout.height)
               : nullptr;
  if (texture == nullptr) {
    std::fprintf(stderr, "orvant-trainer: %s\n", SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    host::StopSimulator();
    return kExitStartFailed;
  }
  Cursors cursors;
  cursors.normal = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  cursors.left = ArrowCursor(false);
  cursors.right = ArrowCursor(true);
  SDL_StartTextInput();
  std::printf("window %u\n", SDL_GetWindowID(window));
  std::fflush(stdout);
  bool quit = false;
  uint32_t next_frame = SDL_GetTicks();
  while (!quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        quit = true;
      } else if (e.type == SDL_MOUSEMOTION) {
        t->mouse_x = e.motion.x;
        t->mouse_y = e.motion.y;
        ShapePointer(t, &cursors);
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        t->mouse_x = e.button.x;
        t->mouse_y = e.button.y;
        Click(t, e.button.x, e.button.y, ClickKindOf(e.button.button));
      } else if (e.type == SDL_MOUSEWHEEL && e.wheel.y != 0) {
        Click(t, t->mouse_x, t->mouse_y, e.wheel.y > 0 ? MOUSE_WHEEL_UP : MOUSE_WHEEL_DOWN);
      } else if (e.type == SDL_TEXTINPUT) {
        // Printable characters: the help, the knobs' keys, or an ident's letters and digits.
        for (const char* p = e.text.text; *p != 0; ++p) {
          char c = *p;
          if (c == '?') {
            t->help_shown = !t->help_shown;
          } else if (const char* control = ControlOfCharacter(c)) {
            PressControl(t, control);
          } else if (std::isalnum(static_cast<unsigned char>(c))) {
            TypeCharacter(t, c);
          }
        }
      } else if (e.type == SDL_KEYDOWN) {
        SDL_Keycode k = e.key.keysym.sym;
        uint16_t mod = e.key.keysym.mod;
        if (k == SDLK_F1 || (k == SDLK_ESCAPE && t->help_shown)) {
          t->help_shown = k == SDLK_F1 ? !t->help_shown : false;
        } else if (const char* control = ControlOfKey(k, mod)) {
          PressControl(t, control);
        } else {
          trainer::KeyAction a = trainer::ApplyKey(KeyOf(k, mod), (mod & KMOD_SHIFT) != 0,
                                                   &host::Sim().aircraft, &t->run);
          HandleAction(t, a, &quit);
        }
      }
    }
    if (quit) break;
    host::PassTime(trainer::VirtualMsPerFrame(t->run, host::kFrameMs), !t->run.paused);
    host::SettleModules();
    Compose(t);
    SDL_UpdateTexture(texture, nullptr, t->frame.data(), t->layout.width * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (t->screenshot_pending) {  // the frame just shown and the screen it was painted from
      t->screenshot_pending = false;
      Screenshot(t, renderer);
    }
    // Real time paces the window only: one simulator frame per 50 ms of the wall clock.
    next_frame += host::kFrameMs;
    uint32_t now = SDL_GetTicks();
    if (static_cast<int32_t>(next_frame - now) > 0)
      SDL_Delay(next_frame - now);
    else
      next_frame = now;
  }
  host::StopSimulator();
  for (SDL_Cursor* c : {cursors.normal, cursors.hand, cursors.left, cursors.right})
    if (c != nullptr) SDL_FreeCursor(c);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Trainer t;
  std::string error;
  if (!trainer::ParseOptions(argc, argv, &t.options, &error)) {
    std::fprintf(stderr, "orvant-trainer: %s\n%s", error.c_str(), trainer::HelpText().c_str());
    return kExitUsage;
  }
  if (t.options.help) {
    std::fputs(trainer::HelpText().c_str(), stdout);
    return 0;
  }
  if (!OpenDisplay(&error)) {
    std::fprintf(stderr, "orvant-trainer: %s\n", error.c_str());
    return kExitNoDisplay;
  }
  std::string sim = trainer::PrepareSimFolder(t.options.sim, trainer::kDefaultWorldFolder, &error);
  if (sim.empty() || !StartModules(&t, sim, &error)) {
    std::fprintf(stderr, "orvant-trainer: %s\n", error.c_str());
    host::StopSimulator();
    SDL_Quit();
    return kExitStartFailed;
  }
  std::printf("simulator folder %s\n", sim.c_str());
  return Run(&t);
}

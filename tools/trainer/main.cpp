// orvant-trainer: the navigator on the desktop. Loads the real orvant and navbridge modules
// through the simulator stand-in's machinery (host/simulator.h), shows the navigator's panel
// face with its live screen and the bridge's value display at a scale of 1..4 in an SDL window,
// hands mouse clicks, right clicks and the wheel to the gauges' own mouse areas, and flies the
// simple aircraft from the keyboard (flight_controls.h). Virtual time advances by one 50 ms
// simulator frame (times the time factor) per window frame; the wall clock only paces the
// window at 20 frames a second. Closing the window kills the gauges and shuts the modules down.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "civil_time.h"
#include "demo_world_folder.h"
#include "flight_controls.h"
#include "gauge_picture.h"
#include "mouse_routing.h"
#include "panel_layout.h"
#include "screen_dump.h"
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

struct Trainer {
  trainer::Options options;
  trainer::PanelLayout layout;
  host::InstalledGauge* navigator = nullptr;
  host::InstalledGauge* bridge_display = nullptr;
  trainer::RunState run;
  int32_t power_variable = -1;
  int shots = 0;
  bool screenshot_pending = false;  // taken after the next frame is shown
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

trainer::TrainerKey KeyOf(SDL_Keycode k, uint16_t mod) {
  using trainer::TrainerKey;
  switch (k) {
    case SDLK_LEFT: return TrainerKey::Left;
    case SDLK_RIGHT: return TrainerKey::Right;
    case SDLK_UP: return TrainerKey::Up;
    case SDLK_DOWN: return TrainerKey::Down;
    case SDLK_PAGEUP: return TrainerKey::PageUp;
    case SDLK_PAGEDOWN: return TrainerKey::PageDown;
    case SDLK_p: return TrainerKey::Pause;
    case SDLK_1: return TrainerKey::TimeX1;
    case SDLK_2: return TrainerKey::TimeX4;
    case SDLK_3: return TrainerKey::TimeX16;
    case SDLK_a: return TrainerKey::ApToggle;
    case SDLK_h: return TrainerKey::HideShow;
    case SDLK_f: return TrainerKey::ImportPlan;
    case SDLK_e: return TrainerKey::Power;
    case SDLK_F12: return TrainerKey::Screenshot;
    case SDLK_q: return (mod & KMOD_CTRL) != 0 ? TrainerKey::Quit : TrainerKey::None;
    default: return TrainerKey::None;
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
                           trainer::StatusText(host::Sim().aircraft, t->run));
}

// The window as shown (read back from the renderer) as a PNG, and the published screen text
// beside it: shots/trainer-N.png and shots/trainer-N.txt.
void Screenshot(Trainer* t, SDL_Renderer* renderer) {
  int w = t->layout.width, h = t->layout.height;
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

int Run(Trainer* t) {
  // No OpenGL anywhere: the window gets a plain framebuffer (see the renderer below).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "orvant-trainer: %s\n", SDL_GetError());
    host::StopSimulator();
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Orvant trainer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       t->layout.width, t->layout.height, 0);
  // The software renderer: one streaming texture 20 times a second needs no GPU, and it works
  // the same on every display, a virtual one included.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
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
    return 1;
  }
  std::printf("window %u\n", SDL_GetWindowID(window));
  std::fflush(stdout);
  bool quit = false;
  uint32_t next_frame = SDL_GetTicks();
  while (!quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        quit = true;
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        Click(t, e.button.x, e.button.y, ClickKindOf(e.button.button));
      } else if (e.type == SDL_MOUSEWHEEL && e.wheel.y != 0) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        Click(t, mx, my, e.wheel.y > 0 ? MOUSE_WHEEL_UP : MOUSE_WHEEL_DOWN);
      } else if (e.type == SDL_KEYDOWN) {
        trainer::KeyAction a = trainer::ApplyKey(KeyOf(e.key.keysym.sym, e.key.keysym.mod),
                                                 (e.key.keysym.mod & KMOD_SHIFT) != 0,
                                                 &host::Sim().aircraft, &t->run);
        HandleAction(t, a, &quit);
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
    std::fprintf(stderr,
                 "orvant-trainer: %s\n"
                 "usage: orvant-trainer [--sim PATH] [--scale 1..4] [--modules DIR] [--shots DIR]\n",
                 error.c_str());
    return 2;
  }
  std::string sim = trainer::PrepareSimFolder(t.options.sim, trainer::kDefaultWorldFolder, &error);
  if (sim.empty() || !StartModules(&t, sim, &error)) {
    std::fprintf(stderr, "orvant-trainer: %s\n", error.c_str());
    host::StopSimulator();
    return 1;
  }
  std::printf("simulator folder %s\n", sim.c_str());
  return Run(&t);
}

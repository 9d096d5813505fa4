// The simulator stand-in: loaded gauge modules, installed gauges, the aircraft, the key events
// and menu the modules see, and virtual time advanced in frames.
//
// One simulator per process (the panel function table the modules call carries no context), so
// its state is module-level: StartSimulator makes it fresh, StopSimulator kills the gauges,
// shuts the modules down and unloads them. Everything here runs on the host's own thread, which
// plays the simulator's thread for the modules; module worker threads run only while the host
// waits for them (SettleModules, PassTime), so every run is deterministic.
//
// Frames: the simulator draws a frame every kFrameMs of virtual time (20 frames a second). Each
// frame the clock is advanced to the frame's time (module threads run everything due by then),
// the aircraft is moved when flying, and every installed gauge in install order gets service 6
// (pre-update) and its update routine, then service 10 (pre-draw) and its draw routine.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aircraft_model.h"
#include "gauge_interface.h"
#include "platform/host_hooks.h"
#include "platform/platform.h"

namespace host {

constexpr uint32_t kFrameMs = 50;

struct LoadedModule {
  std::string path;
  plat::Module* handle = nullptr;
  GAUGESLINKAGE* linkage = nullptr;
  GAUGE_PROBE_STATE probe_state = nullptr;
  GAUGE_PROBE_SCREEN probe_screen = nullptr;
  bool initialised = false;
};

// The panel window every installed gauge is connected to (the extra data of service 14).
constexpr UINT32 kMainPanelWindow = 1;

struct InstalledGauge {
  std::string name;
  GAUGEHDR* header = nullptr;
  LoadedModule* module = nullptr;
  int natural_width = 0, natural_height = 0;  // design pixels (the head element's bitmap)
  int width = 0, height = 0;                  // installed size in pixels
  double scale_x = 1, scale_y = 1;            // installed / design
  UINT32 window = kMainPanelWindow;           // the panel window it sits in
};

struct KeyEventRecord {
  uint32_t event;
  uint32_t value;
};

struct MenuItem {
  uint32_t parent_id, item_id;
  std::string caption;
};

struct MenuCallbackRecord {
  uint32_t kind;
  MENU_CALLBACK callback;
  void* context;
  uint32_t flags;
};

struct SimState {
  std::vector<std::unique_ptr<LoadedModule>> modules;      // load order
  std::vector<std::unique_ptr<InstalledGauge>> gauges;     // install order
  Aircraft aircraft;
  std::vector<KeyEventRecord> events;                      // since the last `events`
  std::vector<MenuItem> menu_items;
  std::vector<MenuCallbackRecord> menu_callbacks;
  std::vector<uint32_t> hidden_windows;                    // panel windows toggled off
  std::string program_path;                                // Windows form; empty: real one
  std::string atc_id;                                      // the user aircraft's ATC identification
  std::map<uint32_t, double> tokens;                       // `set token:N`: overrides
  std::map<int32_t, double> aircraft_vars;                 // `set avar:N`: aircraft_varget
  uint64_t now_ms = 0;                                     // virtual time
  bool running = false;
};

SimState& Sim();

// Fresh state: no module, the aircraft at its defaults, the simulator's UTC clock and the
// computer's clock at 2004-07-29T12:00:00, virtual time 0.
void StartSimulator();
// Kills every gauge (service 12, kill routine) in reverse install order, shuts every module
// down (its shutdown joins its threads while virtual time runs on) in reverse load order, and
// unloads them. Safe to call twice.
void StopSimulator();

// The simulator's folder as the modules see the host program's folder ("<dir>\FS9.EXE").
// Only before the first module is loaded; false afterwards.
bool SetRoot(const std::string& dir);

// Loads a module the way the simulator does: attach the host's clock, fill ImportTable ids
// 0x0F and 0x01 (others stay null), call the Linkage initialisation. nullptr and a message on
// failure.
LoadedModule* LoadGaugeModule(const std::string& path, std::string* error);

// Installs a gauge as panel.cfg names it, "file!name" (the module of that file name) or a bare
// name exported by exactly one loaded module, at its design size or scaled to width x height.
// Services in the simulator's order: pre-query, query, post-query, pre-install (extra data: the
// resource module), install, post-install, pre-initialise, initialise, post-initialise, connect
// to window (extra data: its panel window). Each frame then sends pre/post update, generate and
// draw around those routines; StopSimulator sends disconnect, pre-kill, kill and post-kill.
// A gauge in a panel window that is hidden (panel_window_toggle) gets no generate and draw
// services or routines, as the simulator draws only visible windows; it still updates.
// nullptr and a message on failure (no such gauge, or a bare name two modules export).
InstalledGauge* InstallGauge(const std::string& name, int width, int height, std::string* error,
                             UINT32 window = kMainPanelWindow);
// Whether a panel window is shown (not toggled off).
bool WindowVisible(UINT32 window);
InstalledGauge* FindGauge(const std::string& name);
// The design size of a gauge of the loaded modules (its head element's bitmap), before it is
// installed: false when no loaded module has the gauge or its head has no bitmap.
bool GaugeDesignSize(const std::string& name, int* width, int* height);

// Lets ms of virtual time pass, drawing a frame at every multiple of kFrameMs reached; with
// fly the aircraft moves (and turns) by one frame's worth each frame, otherwise it stays.
void PassTime(uint64_t ms, bool fly);

// Waits until every module thread is parked: everything the last call caused has run.
void SettleModules();

// Sets the computer's clock (local time and UTC alike) to epoch_ms at the current virtual time.
void SetComputerClock(int64_t epoch_ms);

// Runs a simulator menu command: every registered menu callback is called with the item id.
// False when no menu item has that id.
bool RunMenuCommand(uint32_t item_id);

// The module whose probe answers the inspection commands: the first loaded module exporting it.
LoadedModule* ProbeModule(bool screen);

}  // namespace host

// The simulator stand-in's state (simulator.h): the loaded modules, the installed gauges, the
// aircraft, the recorded key events, the menu, the hidden panel windows and virtual time. The
// panel function table (panel_table.h) and the element lists (elements.h) read and change it;
// the simulator's operations make it fresh and drive it. Host thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aircraft_model.h"
#include "gauge_interface.h"
#include "platform/platform.h"

namespace host {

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

}  // namespace host

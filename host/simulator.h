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
#include <string>

#include "gauge_interface.h"
#include "platform/host_hooks.h"
#include "platform/platform.h"
#include "sim_state.h"

namespace host {

constexpr uint32_t kFrameMs = 50;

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

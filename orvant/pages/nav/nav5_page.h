// NAV page 5, the moving map: in one window a small map with a line of orientation and range;
// with both windows on NAV 5 the combined map with its text column, menus and symbols. The NAV
// page controller hands this page its events; the page keeps the map's state, rebuilds the map
// at every draw and publishes its lists for the renderer.
//
// Worker thread.
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"
#include "core/page_contract.h"
#include "display/map_model.h"
#include "guidance/map_inputs.h"

// ---------------------------------------------------------------- the page

// NAV 5 events from the NAV controller: control codes of the window showing NAV 5, and
// kEventInitialise / kEventPowerOff (state reset), kEventTick (MapTick, then DrawNav5).
int Nav5Event(int code, PageWindow window);

// The codes the window's NAV mask takes in addition while its map cursor is on, or in the
// combined map while that side's menu is on (its outer knob).
uint32_t Nav5ExtraMask(PageWindow window);

// Whether the window's inner knob works the map (the single-window map cursor, the combined
// map's menu of that side, or the right side's Direct-To scan) rather than turning the page.
bool Nav5TakesInnerKnob(PageWindow window);

// AUTO range in the combined map.
void MapTick();
// Rebuilds the map and writes the NAV 5 text at column 0 (left) or 12 (right); with the combined
// map (called for column 0) the combined-map text.
void DrawNav5(int column);
// The range index becomes the position of the current range in the table (7 when not found).
void MapRangeReset();
// A combined layout was chosen: the single-window map cursors go off.
void MapCursorsOff();
// Back to the state of a fresh module (kEventInitialise and kEventPowerOff).
void ResetMapState();

// The map state (inspection by tests and the renderer's publisher).
const MapState& CurrentMapState();
MapState& MutableMapState();

// ---------------------------------------------------------------- what the page reads

// The inputs for one rebuild: GatherMapInputs (guidance/map_inputs.h).
// The page reads its inputs from this function; tests replace it with their own fixture.
using MapInputSource = void (*)(MapInputs* in);
void SetMapInputSource(MapInputSource source);

// What the combined map's knobs reach outside the map: the OBS course (left inner knob on the
// OBS edit step) and the Direct-To scan list (right inner knob with PULL SCAN on). Unset: nothing.
struct Nav5Hooks {
  void (*obs_course_step)(bool forward) = nullptr;
  void (*scan_step)(bool forward) = nullptr;
};
void SetNav5Hooks(const Nav5Hooks& hooks);

// The pictures drawn over the character screen after its cells: the moving map, the course
// deviation indicator and the APT page's runway diagram, and the screen layout of the combined
// map (both windows on NAV 5), which replaces the renderer's row painting.
//
// Simulator's thread, inside a paint: each draws on Render().canvas with the renderer's sizes
// (cw, rh, sw, sh, origin), fonts, pens and brushes; what the worker published for them is
// copied whole under the screen lock (display/overlay_inputs.h).
#pragma once

#include "display/overlay_inputs.h"
#include "navdb/records.h"

// The moving map in the box x0..x0+w, y0..y0+h; combined is 1 for the whole-screen map.
void DrawMap(int x0, int w, int y0, int h, int combined);

// The same from a given view (tests, benchmarks).
void DrawMapView(const MapView& view, int x0, int w, int y0, int h, int combined);

// The deviation indicator: wide 0 is the window style (x0 the window's left edge, y0 the top of
// row 1), wide 1 the combined NAV 1 style (x0 = origin x, y0 = origin y + rh).
void DrawDeviation(int x0, int y0, int wide);
// The same for a given reading (tests).
void DrawDeviationReading(const DeviationReading& d, int x0, int y0, int wide);

// Runways as lines scaled so that extent (NM) fills the box, with their labels.
void DrawRunwayDiagram(int x0, int w, int y0, int h, const RunwayRecord* runways, int count,
                       double extent);

// The runway diagram of the airport on the APT page, in the box.
void DrawAptRunwayDiagram(int x0, int w, int y0, int h);

// The combined map's layout: the map over columns 8-22, the page text in columns 0-6, the range
// label, the right menu, the scan ident and the MSG indication.
void PaintCombinedMapLayout();
// The same with a given view.
void PaintCombinedMapLayoutOf(const MapView& view);
// The parts of the combined map's box that the layout paints text over after the map (the
// range label, the right menu, the scan ident, the MSG indication): no map label goes there.
struct PixelRect;
int CombinedMapTextAreas(const MapView& view, PixelRect* out, int capacity);

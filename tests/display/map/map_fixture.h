// Fixtures of the map tests: positions laid out by bearing and distance from the aircraft with
// the standard spherical destination formula (typed here, not taken from the navigator), a small
// route with stations around Moscow, and a memory surface opened as the renderer's canvas with
// the renderer's fonts, pens and brushes made for its size.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/map_model.h"
#include "display/overlay_inputs.h"

// The point at true bearing brg (degrees) and distance nm from (lat, lon) on the navigator's
// sphere (radius 6370.1448204 km, 1 NM = 1.852 km).
void Destination(double lat, double lon, double brg, double nm, double* out_lat, double* out_lon);

// The aircraft at 55.75 N 37.6 E, magnetic track 0, ground speed 200 kt, no variation.
MapInputs AircraftOnly();
// Appends a route point at brg/nm from the aircraft.
void AddRoutePoint(MapInputs* in, const char* ident, double brg, double nm);
// Appends a nearest-list station at brg/nm from the aircraft.
void AddStation(MapInputs* in, const char* ident, MapSymbolKind kind, double brg, double nm,
                VorClassCode vor_type = kVorClassHigh);
// Makes point i of the route the active waypoint of a flight-plan leg.
void ActivatePoint(MapInputs* in, int i);
// A flying scene: a five-point route through the aircraft's area with the leg to point 2
// active, four VORs, three NDBs and three airports near it.
MapInputs FlyingScene();

// Pixels as 0x00RRGGBB.
uint32_t Rgb(uint32_t colour_bgr);
extern const uint32_t kTextRgb, kBackRgb;

// A canvas of the renderer's: Render() holds its geometry and objects while it lives.
class MapCanvas {
 public:
  MapCanvas(int width, int height);
  ~MapCanvas();
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  uint32_t Pixel(int x, int y) const;  // 0xFF000000 off the surface
  int Count(int left, int top, int right, int bottom, uint32_t rgb) const;
  // Pixels that are not background (text is drawn with grey edges).
  int Ink(int left, int top, int right, int bottom) const;
  // Any pixel that is neither background nor off the surface outside the box.
  int CountOutside(int left, int top, int right, int bottom) const;
  void Clear();  // the whole surface in the background colour
  // Writes the surface as PNG into the pictures folder; false when it cannot.
  bool WritePng(const std::string& name) const;
  void* dc() const { return dc_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_;
  void* dc_;
};

// Writes 0x00RRGGBB pixels as PNG into the pictures folder.
bool WritePixelsPng(const std::string& name, int width, int height, const std::vector<uint32_t>& px);

// The map box of the combined map and of a window map for the canvas (from Render()).
struct Box {
  int x0, w, y0, h;
};
Box CombinedBox();
Box WindowBox(bool left);

/*
 * Builds map-renderer test inputs and a canvas to draw them on. Route points and stations are
 * placed at a bearing and distance from a fixed aircraft position, each tied to a record address
 * taken from a static ring of 256 waypoints. MapCanvas creates a platform surface, resets the
 * shared Render() state for its size and binds the surface as the renderer's canvas. The pixel
 * readers and the PNG writers read that surface back. CombinedBox and WindowBox derive their boxes
 * from Render() cell sizes, so they are meaningful only while a canvas has set them up.
 */
#include "map_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "display/render_objects.h"
#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "platform/platform.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {
constexpr double kRadiusKm = 6370.1448204;
constexpr double kKmPerNm = 1.852;
constexpr double kPi = 3.14159265358979323846;
// Converts degrees to radians; Destination multiplies by it on the way in and divides by it on the
// way out.
constexpr double kRad = kPi / 180.0;
// Records stand for themselves by address: one static slot per fixture point.
Waypoint g_records[256];
// Never reset, so slots keep advancing across scenes; the 257th record reuses slot 0 and
// overwrites whatever an earlier pointer to it showed.
int g_next_record = 0;

// The returned address is the record's identity; the ident is truncated to the field size by
// snprintf.
const void* NewRecord(double lat, double lon, const char* ident) {
  Waypoint* w = &g_records[g_next_record++ % 256];
  std::snprintf(w->ident, sizeof w->ident, "%s", ident);
  w->lat = lat;
  w->lon = lon;
  return w;
}
}  // namespace

void Destination(double lat, double lon, double brg, double nm, double* out_lat, double* out_lon) {
  // Angular distance in radians, e.g. 10 NM gives 18.52 / 6370.14 ≈ 0.00291.
  const double d = nm * kKmPerNm / kRadiusKm;
  const double p1 = lat * kRad, l1 = lon * kRad, b = brg * kRad;
  const double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(b));
  const double l2 =
      l1 + std::atan2(std::sin(b) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
  *out_lat = p2 / kRad;
  double lo = l2 / kRad;
  // One wrap is enough, because l1 and the atan2 term each lie within ±180 degrees, so the sum
  // stays within ±360. E.g. 179 + 2 = 181 becomes -179.
  if (lo > 180) lo -= 360;
  if (lo < -180) lo += 360;
  *out_lon = lo;
}

MapInputs AircraftOnly() {
  MapInputs in;
  in.lat = 55.75;
  in.lon = 37.6;
  in.ground_speed_kt = 200;
  in.track_display = 0;
  in.heading_mag = 0;
  return in;
}

void AddRoutePoint(MapInputs* in, const char* ident, double brg, double nm) {
  // Points beyond capacity are dropped silently, and no record slot is used for them.
  if (in->point_count >= kMapMaxRoutePoints) return;
  MapRoutePoint& p = in->points[in->point_count++];
  Destination(in->lat, in->lon, brg, nm, &p.lat, &p.lon);
  std::snprintf(p.ident, sizeof p.ident, "%s", ident);
  // The record is made after Destination so that it carries the point's computed coordinates.
  p.record = NewRecord(p.lat, p.lon, ident);
}

void AddStation(MapInputs* in, const char* ident, MapSymbolKind kind, double brg, double nm,
                VorClassCode vor_type) {
  if (in->candidate_count >= kMapMaxCandidates) return;
  MapCandidate& c = in->candidates[in->candidate_count++];
  Destination(in->lat, in->lon, brg, nm, &c.lat, &c.lon);
  std::snprintf(c.ident, sizeof c.ident, "%s", ident);
  c.kind = kind;
  c.vor_type = vor_type;
  c.record = NewRecord(c.lat, c.lon, ident);
}

void ActivatePoint(MapInputs* in, int i) {
  in->leg_active = 1;
  in->navigation = kNavFlightPlan;
  in->active_index = i;
  in->leg_has_start = 1;
  // next_valid depends on point_count, so this must run after all route points are added. In
  // FlyingScene, i = 2 of 5 points makes KLIN the next point. The track, distance and bearing
  // below are fixed values, not derived from the geometry.
  in->active = in->points[i];
  in->next_valid = i + 1 < in->point_count ? 1 : 0;
  if (in->next_valid) in->next = in->points[i + 1];
  in->desired_track = 10;
  in->distance_nm = 12.3;
  in->bearing_mag = 8;
}

MapInputs FlyingScene() {
  MapInputs in = AircraftOnly();
  in.track_display = 20;
  in.heading_mag = 15;
  AddRoutePoint(&in, "UUEE", 200, 9);
  AddRoutePoint(&in, "MR", 330, 4);
  AddRoutePoint(&in, "AKERO", 10, 12);
  AddRoutePoint(&in, "KLIN", 60, 16);
  AddRoutePoint(&in, "ULLI", 40, 40);
  // Called after the last AddRoutePoint; called earlier, KLIN would not become the next point.
  ActivatePoint(&in, 2);
  // Without an explicit class, a VOR is given kVorClassHigh by default.
  AddStation(&in, "SHR", kSymbolVor, 100, 7);
  AddStation(&in, "MOS", kSymbolVor, 250, 11);
  AddStation(&in, "KLN", kSymbolVor, 30, 25, kVorClassLow);
  AddStation(&in, "TV", kSymbolVor, 300, 14, kVorClassTerminal);
  AddStation(&in, "NW", kSymbolNdb, 320, 6);
  AddStation(&in, "BW", kSymbolNdb, 130, 3);
  AddStation(&in, "OD", kSymbolNdb, 200, 15);
  AddStation(&in, "UUWW", kSymbolAirport, 220, 13);
  AddStation(&in, "UUDD", kSymbolAirport, 150, 18);
  AddStation(&in, "UUBW", kSymbolAirport, 120, 8);
  return in;
}

// Swaps the low and high bytes, 0x00BBGGRR to 0x00RRGGBB; e.g. 0x0000FF becomes 0xFF0000.
uint32_t Rgb(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
const uint32_t kTextRgb = Rgb(kDefaultTextColour);
const uint32_t kBackRgb = Rgb(kDefaultBackgroundColour);

MapCanvas::MapCanvas(int width, int height) : w_(width), h_(height), dc_(plat::CreateSurface(width, height)) {
  RenderState& r = Render();
  // Releases the objects of any earlier state before the struct is replaced. Cell sizes must be
  // computed before the fonts, and the fonts selected before the metrics are read.
  ReleaseDrawingObjects(&r);
  r = RenderState{};
  r.width = width;
  r.height = height;
  ComputeCellSizes(&r, width, height);
  EnsureFonts(&r, width, height);
  EnsurePensAndBrushes(&r, kDefaultTextColour, kDefaultBackgroundColour);
  r.canvas = plat::CanvasFromDC(dc_);
  plat::SelectFont(r.canvas, r.main_font);
  const plat::TextMetrics m = plat::GetTextMetrics(r.canvas);
  // Centres the text grid on the surface; the origin goes negative if the grid is wider or taller.
  r.origin_x = (width - kScreenColumns * m.max_char_width) / 2;
  r.origin_y = (height - kScreenRows * m.height) / 2;
  Clear();
}

MapCanvas::~MapCanvas() {
  RenderState& r = Render();
  // Tears down in reverse order of construction: canvas first, then drawing objects, surface last.
  plat::ReleaseCanvas(r.canvas);
  r.canvas = nullptr;
  ReleaseDrawingObjects(&r);
  plat::DestroySurface(dc_);
}

void MapCanvas::Clear() {
  RenderState& r = Render();
  // Restores the colours and selections, since callers may change the font or transparency between
  // drawings.
  plat::FillRect(r.canvas, 0, 0, w_, h_, r.background_brush);
  plat::SetTextColour(r.canvas, r.text_colour);
  plat::SetBackColour(r.canvas, r.background_colour);
  plat::SelectPen(r.canvas, r.text_pen);
  plat::SelectBrush(r.canvas, r.text_brush);
  plat::SelectFont(r.canvas, r.main_font);
}

uint32_t MapCanvas::Pixel(int x, int y) const {
  int w = 0, h = 0, stride = 0;
  const uint32_t* px = plat::SurfacePixels(dc_, &w, &h, &stride);
  // The sentinel has a nonzero top byte, while real pixels are masked to 24 bits, so it can never
  // equal a drawn colour.
  if (px == nullptr || x < 0 || y < 0 || x >= w || y >= h) return 0xFF000000u;
  return px[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x)] & 0xFFFFFF;
}

int MapCanvas::Count(int left, int top, int right, int bottom, uint32_t rgb) const {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Pixel(x, y) == rgb) ++n;
  return n;
}

int MapCanvas::Ink(int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Pixel(x, y) != kBackRgb && Pixel(x, y) != 0xFF000000u) ++n;
  return n;
}

int MapCanvas::CountOutside(int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // Compares against the background only and scans the whole surface; only the first 8
      // failures are reported, but all are counted.
      if (x >= left && x < right && y >= top && y < bottom) continue;
      if (Pixel(x, y) != kBackRgb) {
        if (n < 8) ADD_FAILURE() << "drawn outside the box at " << x << "," << y;
        ++n;
      }
    }
  return n;
}

bool WritePixelsPng(const std::string& name, int width, int height, const std::vector<uint32_t>& px) {
  // Computed in size_t; a mismatched buffer writes nothing.
  if (px.size() != static_cast<size_t>(width) * height) return false;
  std::error_code ec;
  // Any error is ignored here; a missing folder shows up as stbi_write_png returning false.
  std::filesystem::create_directories(MAP_PICTURE_DIR, ec);
  std::vector<unsigned char> rgb(px.size() * 3);
  for (size_t i = 0; i < px.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(px[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(px[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(px[i]);
  }
  const std::string file = std::string(MAP_PICTURE_DIR) + "/" + name + ".png";
  return stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

bool MapCanvas::WritePng(const std::string& name) const {
  std::vector<uint32_t> px(static_cast<size_t>(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) px[static_cast<size_t>(y) * w_ + x] = Pixel(x, y);
  return WritePixelsPng(name, w_, h_, px);
}

Box CombinedBox() {
  const RenderState& r = Render();
  // Box is {x0, w, y0, h}: 8 cells in, 15 cells wide, 7 rows plus 3 pixels tall.
  return {r.origin_x + 8 * r.cw, 15 * r.cw, r.origin_y, 7 * r.rh + 3};
}

Box WindowBox(bool left) {
  const RenderState& r = Render();
  // The left window starts at the origin, the right one 12 cells in; both are 11 cells wide and 6
  // rows tall.
  return {left ? r.origin_x : r.origin_x + 12 * r.cw, 11 * r.cw, r.origin_y, 6 * r.rh};
}

// Where the trainer's window shows each gauge, and which gauge point a window point is.
//
// The window holds, left to right, the navigator ("Orvant", 441 x 142 design pixels) and the
// bridge's value display ("GPS_Test", 120 x 120), both at the chosen whole scale 1..4, with
// the status strip below them. A window point maps to the gauge under it in that gauge's
// design pixels, as the gauge's mouse table expects. Pure functions, any thread.
#pragma once

namespace trainer {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 4;
constexpr int kStatusStripHeight = 22;  // window pixels, independent of the scale

struct GaugeSlot {
  int x = 0, y = 0;                       // window pixels of the gauge's top-left corner
  int design_width = 0, design_height = 0;
};

struct PanelLayout {
  int scale = 1;
  GaugeSlot navigator;   // "Orvant"
  GaugeSlot bridge;      // "GPS_Test"
  int width = 0, height = 0;  // the whole window
  int strip_y = 0;            // top of the status strip
};

// The layout for two gauges of the given design sizes at scale (clamped to 1..4).
PanelLayout MakeLayout(int scale, int nav_w, int nav_h, int bridge_w, int bridge_h);

// The design-pixel point of the slot under window point (wx, wy): false when outside it.
bool WindowToGauge(const PanelLayout& layout, const GaugeSlot& slot, int wx, int wy, int* gx,
                   int* gy);

}  // namespace trainer

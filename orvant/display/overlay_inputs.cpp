/*
 * Keeps the latest map view, deviation reading and runway diagram in file-level values. Each
 * publish overwrites one value and each copy reads it whole, both between EnterScreenLock and
 * LeaveScreenLock. In the self-test state CurrentDeviation returns a fixed reading without taking
 * the lock, and ResetOverlayInputs puts all three back to their defaults.
 */
#include "display/overlay_inputs.h"

#include "core/device_state.h"
#include "display/screen_buffer.h"

namespace {

// Shared, each copied whole under the screen lock.
MapView g_map_view;
DeviationReading g_deviation;
RunwayDiagramView g_diagram;

constexpr double kSelfTestDeviation = -2.5;
constexpr double kSelfTestFullScale = 5.0;

}  // namespace

void PublishMapView(const MapPicture& picture, const MapState& state, bool scan_ident) {
  EnterScreenLock();
  g_map_view.picture = picture;
  g_map_view.state = state;
  g_map_view.scan_ident = scan_ident ? 1 : 0;
  LeaveScreenLock();
}

void CopyMapView(MapView* out) {
  if (out == nullptr) return;
  EnterScreenLock();
  *out = g_map_view;
  LeaveScreenLock();
}

void PublishDeviation(const DeviationReading& d) {
  EnterScreenLock();
  g_deviation = d;
  LeaveScreenLock();
}

DeviationReading CurrentDeviation() {
  if (CurrentDeviceState() == kDeviceSelfTest) {
    DeviationReading d;
    d.valid = 1;
    d.deviation = kSelfTestDeviation;
    d.full_scale = kSelfTestFullScale;
    d.to_from = kDeviationTo;
    return d;
  }
  EnterScreenLock();
  const DeviationReading d = g_deviation;
  LeaveScreenLock();
  return d;
}

void PublishRunwayDiagram(const RunwayRecord* runways, int count, double extent) {
  EnterScreenLock();
  g_diagram.count = 0;
  g_diagram.extent = extent;
  // The loop stops at count or at 64 slots, whichever comes first, so a count of 70 stores 64
  // runways; a null array stores none, but the extent is still written.
  for (int i = 0; runways != nullptr && i < count && i < kDiagramRunwayCapacity; ++i)
    g_diagram.runways[g_diagram.count++] = runways[i];
  LeaveScreenLock();
}

void CopyRunwayDiagram(RunwayDiagramView* out) {
  if (out == nullptr) return;
  EnterScreenLock();
  *out = g_diagram;
  LeaveScreenLock();
}

void ResetOverlayInputs() {
  EnterScreenLock();
  g_map_view = MapView{};
  g_map_view.picture.leg_count = g_map_view.picture.runway_count = g_map_view.picture.symbol_count = 0;
  g_deviation = DeviationReading{};
  // Only count and extent are cleared; old records stay in the slots, past the count that readers
  // use.
  g_diagram.count = 0;
  g_diagram.extent = 0;
  LeaveScreenLock();
}

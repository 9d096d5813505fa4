// What the worker publishes for the pictures drawn over the character screen: the map's lists
// and state, the deviation of the active leg, and the runway diagram's airport. Each is copied
// whole under the screen lock, by the worker when it publishes and by the renderer when it
// draws, so a paint never sees a list half rebuilt.
#pragma once

#include <cstdint>

#include "display/map_model.h"
#include "navdb/records.h"

// ---------------------------------------------------------------- the map

struct MapView {
  MapPicture picture;
  MapState state;
  int32_t scan_ident = 0;  // the Direct-To scan ident is written at row 6, column 18
};

// Worker: publishes the lists just built with the state they were built for.
void PublishMapView(const MapPicture& picture, const MapState& state, bool scan_ident);
// Renderer: the last published view.
void CopyMapView(MapView* out);

// ---------------------------------------------------------------- the deviation

enum DeviationFlag : int32_t { kDeviationFrom = 0, kDeviationTo = 1 };

struct DeviationReading {
  int32_t valid = 0;        // guidance valid; otherwise the page shows its flag
  double deviation = 0;     // cross-track, NM, positive right of course
  double full_scale = 5;    // NM at full deflection
  int32_t to_from = kDeviationTo;
};

// Worker (guidance step): the active leg's deviation.
void PublishDeviation(const DeviationReading& d);
// Renderer: the deviation to show. In the self-test state a fixed reading: 2.5 NM left of course
// at a full scale of 5, valid, TO.
DeviationReading CurrentDeviation();

// ---------------------------------------------------------------- the runway diagram

constexpr int kDiagramRunwayCapacity = 64;

struct RunwayDiagramView {
  int32_t count = 0;
  RunwayRecord runways[kDiagramRunwayCapacity];
  double extent = 0;
};

// Worker (the APT page on its runway diagram): copies the airport's runways (at most 64).
void PublishRunwayDiagram(const RunwayRecord* runways, int count, double extent);
void CopyRunwayDiagram(RunwayDiagramView* out);

// All three back to a fresh load (ResetDisplay).
void ResetOverlayInputs();

// The guidance values the navigator publishes to the rest of the panel.
//
// Written by the guidance step on the worker thread; read by the simulator link on the
// simulator's thread at every simulator update (named variables, autopilot heading) and by the
// interface refresh on the worker. No lock: every field is one atomic 32-bit or 64-bit value,
// stored and loaded relaxed, so a reader may see a value one step late but never a torn one.
// All zero until the first leg is active.
#pragma once

#include <atomic>
#include <cstdint>

struct GuidanceOutputs {
  // Copied to the named variables and the autopilot heading at each simulator update.
  std::atomic<double> cross_track_m{0};          // metres, positive right of course
  std::atomic<double> cross_track_rate_kt{0};    // knots, positive moving right of course
  std::atomic<double> track_angle_error_deg{0};  // degrees, -180..180
  std::atomic<double> heading_to_steer_deg{0};   // degrees, 0..360
  std::atomic<int32_t> readiness{0};             // 1 while a leg is active

  // The active leg as the interface refresh reads it (worker thread only in practice).
  std::atomic<int32_t> leg_active{0};            // 1 while the active leg record is valid
  std::atomic<double> distance_nm{0};            // aircraft to the active waypoint, NM
  std::atomic<double> bearing_deg{0};            // aircraft to the active waypoint, deg magnetic
};

// Shared: written by the worker's guidance step, read by both threads.
inline GuidanceOutputs g_guidance_outputs;

// The published aircraft snapshot: a sequence counter around word-sized atomic fields. The writer
// makes the counter odd, stores the fields and makes it even again; a reader copies the fields
// and keeps the copy only when the counter was even and unchanged around it.
#include "core/aircraft_snapshot.h"

#include <atomic>

namespace {

enum Field {
  kLatitude,
  kLongitude,
  kVelocityNorth,
  kVelocityEast,
  kHeadingTrue,
  kHeadingMag,
  kVariation,
  kAltitude,
  kOnGround,
  kFieldCount
};

std::atomic<uint32_t> g_sequence{0};
std::atomic<double> g_fields[kFieldCount];  // shared: simulator's thread writes, worker reads

void Put(Field f, double v) { g_fields[f].store(v, std::memory_order_relaxed); }
double Get(Field f) { return g_fields[f].load(std::memory_order_relaxed); }

}  // namespace

void PublishAircraftSnapshot(const AircraftSnapshot& a) {
  const uint32_t s = g_sequence.load(std::memory_order_relaxed);
  g_sequence.store(s + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  Put(kLatitude, a.latitude_raw);
  Put(kLongitude, a.longitude_raw);
  Put(kVelocityNorth, a.velocity_north);
  Put(kVelocityEast, a.velocity_east);
  Put(kHeadingTrue, a.heading_true);
  Put(kHeadingMag, a.heading_mag);
  Put(kVariation, a.variation);
  Put(kAltitude, a.altitude_m);
  Put(kOnGround, a.on_ground);
  g_sequence.store(s + 2, std::memory_order_release);
}

AircraftSnapshot LatestAircraftSnapshot() {
  AircraftSnapshot a;
  for (;;) {
    const uint32_t before = g_sequence.load(std::memory_order_acquire);
    a.latitude_raw = Get(kLatitude);
    a.longitude_raw = Get(kLongitude);
    a.velocity_north = Get(kVelocityNorth);
    a.velocity_east = Get(kVelocityEast);
    a.heading_true = Get(kHeadingTrue);
    a.heading_mag = Get(kHeadingMag);
    a.variation = Get(kVariation);
    a.altitude_m = Get(kAltitude);
    a.on_ground = static_cast<int32_t>(Get(kOnGround));
    std::atomic_thread_fence(std::memory_order_acquire);
    // The writer is one short run of stores on the simulator's thread: a reader that met it
    // half-way simply reads again.
    if ((before & 1u) == 0 && g_sequence.load(std::memory_order_relaxed) == before) return a;
  }
}

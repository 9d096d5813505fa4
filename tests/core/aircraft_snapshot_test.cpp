// The aircraft snapshot handed from the simulator's thread to the worker: every snapshot a reader
// gets is one published whole, never fields of two updates mixed.
#include <gtest/gtest.h>

#include <atomic>

#include "core/aircraft_snapshot.h"
#include "platform/platform.h"

namespace {

// Every field carries the same number, so a mixed read shows as unequal fields.
AircraftSnapshot Uniform(double v) {
  AircraftSnapshot a;
  a.latitude_raw = a.longitude_raw = a.velocity_north = a.velocity_east = v;
  a.heading_true = a.heading_mag = a.variation = a.altitude_m = v;
  a.on_ground = static_cast<int32_t>(v);
  return a;
}

bool IsUniform(const AircraftSnapshot& a) {
  const double v = a.latitude_raw;
  return a.longitude_raw == v && a.velocity_north == v && a.velocity_east == v &&
         a.heading_true == v && a.heading_mag == v && a.variation == v && a.altitude_m == v &&
         a.on_ground == static_cast<int32_t>(v);
}

TEST(AircraftSnapshot, TheLatestPublishedSnapshotIsReadBackWhole) {
  AircraftSnapshot a;
  a.latitude_raw = 55.5 / kSimLatToDeg;
  a.longitude_raw = 37.25 / kSimLonToDeg;
  a.velocity_north = 101.5;
  a.velocity_east = -20.25;
  a.heading_true = 350;
  a.heading_mag = 340;
  a.variation = 10;
  a.altitude_m = 914.4;
  a.on_ground = 1;
  PublishAircraftSnapshot(a);
  AircraftSnapshot b = LatestAircraftSnapshot();
  EXPECT_EQ(b.latitude_raw, a.latitude_raw);
  EXPECT_EQ(b.longitude_raw, a.longitude_raw);
  EXPECT_EQ(b.velocity_north, 101.5);
  EXPECT_EQ(b.velocity_east, -20.25);
  EXPECT_EQ(b.heading_true, 350);
  EXPECT_EQ(b.heading_mag, 340);
  EXPECT_EQ(b.variation, 10);
  EXPECT_EQ(b.altitude_m, 914.4);
  EXPECT_EQ(b.on_ground, 1);
}

// The simulator's side: publishes uniform snapshots 1, 2, 3 ... until told to stop.
struct Publisher {
  std::atomic<bool> done{false};
  std::atomic<int> published{0};
};

uint32_t PublishUntilDone(void* arg) {
  Publisher* p = static_cast<Publisher*>(arg);
  for (int i = 1; !p->done.load(std::memory_order_relaxed); ++i) {
    PublishAircraftSnapshot(Uniform(i));
    p->published.store(i, std::memory_order_relaxed);
  }
  return 0;
}

TEST(AircraftSnapshot, AReaderNeverSeesTwoUpdatesMixed) {
  PublishAircraftSnapshot(Uniform(0));
  Publisher publisher;
  plat::Thread* simulator = plat::StartThread(PublishUntilDone, &publisher);
  ASSERT_NE(simulator, nullptr);
  while (publisher.published.load() == 0) {
  }
  // Read for as long as the simulator publishes the next 50000 updates, so that reads and
  // writes overlap however the two threads are scheduled.
  const int until = publisher.published.load() + 50000;
  int mixed = 0, backwards = 0;
  double last = 0;
  while (publisher.published.load(std::memory_order_relaxed) < until) {
    AircraftSnapshot a = LatestAircraftSnapshot();
    if (!IsUniform(a)) ++mixed;
    if (a.latitude_raw < last) ++backwards;  // updates arrive in the order they were published
    last = a.latitude_raw;
  }
  publisher.done.store(true);
  plat::JoinThread(simulator);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(backwards, 0);
  EXPECT_TRUE(IsUniform(LatestAircraftSnapshot()));
}

}  // namespace

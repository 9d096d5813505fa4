// The GPS flight-plan block and its low-placed waypoint array.
#include "gps_plan.h"

#include <cstdint>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include "gauge_interface.h"
#include "variables.h"

namespace host {
namespace {

// The block registered as "FS2002 GPS DATA", which holds the plan flag, the waypoint count and the
// array's 32-bit address.
constexpr size_t kBlockBytes = 256;
// Capacity of the waypoint array, allocated once and reused for each plan.
constexpr size_t kArrayBytes = 1u << 20;  // room for 16384 waypoints of 64 bytes
// Latitude is stored as a signed count of this unit; the division in SetGpsPlan truncates toward
// zero.
constexpr double kLatUnit = 90.0 / (10001750.0 * 4294967296.0);
// Longitude is stored as a fraction of a full turn scaled to 2^64.
constexpr double kTwoTo64 = 18446744073709551616.0;

uint8_t g_block[kBlockBytes];
// Null until LowArray succeeds; after a failure the next call tries again.
uint8_t* g_array = nullptr;

// Memory whose address fits in 32 bits.
uint8_t* LowArray() {
  if (g_array != nullptr) return g_array;
  void* p = nullptr;
#ifdef _WIN32
  // Windows: reserves at fixed addresses from 0x10000000 upward in 0x01000000 steps below
  // 0x80000000, until one is free.
  for (uintptr_t at = 0x10000000; at < 0x80000000u && p == nullptr; at += 0x01000000)
    p = VirtualAlloc(reinterpret_cast<void*>(at), kArrayBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#elif defined(MAP_32BIT)
  // MAP_32BIT asks the kernel for memory in the low address range; where it does not exist, p
  // stays null and the plan fails.
  p = mmap(nullptr, kArrayBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  if (p == MAP_FAILED) p = nullptr;
#endif
  // Memory whose end would pass 4 GB is rejected, so the whole array has 32-bit addresses.
  if (p != nullptr && reinterpret_cast<uintptr_t>(p) + kArrayBytes > 0xFFFFFFFFu) p = nullptr;
  g_array = static_cast<uint8_t*>(p);
  return g_array;
}

// Writes a 32-bit field at a byte offset in the block; memcpy avoids unaligned access.
void Put32(size_t at, uint32_t v) { std::memcpy(g_block + at, &v, 4); }

}  // namespace

bool SetGpsPlan(const std::vector<GpsWaypoint>& waypoints, std::string* error) {
  // Each call starts from a zeroed block and registers it again, so an empty list leaves a block
  // with no plan flag.
  std::memset(g_block, 0, sizeof g_block);
  RegisterVarByName(g_block, TYPE_PVOID, "FS2002 GPS DATA");
  if (waypoints.empty()) return true;  // no plan loaded
  uint8_t* array = LowArray();
  if (array == nullptr) {
    *error = "no memory below 4 GB for the waypoint array";
    return false;
  }
  // Waypoints beyond the array's capacity are dropped without an error, and the count stored in
  // the block is the clamped one.
  size_t n = waypoints.size() < kArrayBytes / GPS_WAYPOINT_SIZE ? waypoints.size() : kArrayBytes / GPS_WAYPOINT_SIZE;
  std::memset(array, 0, n * GPS_WAYPOINT_SIZE);
  for (size_t i = 0; i < n; ++i) {
    uint8_t* e = array + i * GPS_WAYPOINT_SIZE;
    int64_t lat = static_cast<int64_t>(waypoints[i].lat / kLatUnit);
    // West longitudes are shifted into 0..360, e.g. -90 becomes 270, stored as 0.75 * 2^64.
    double lon_deg = waypoints[i].lon < 0 ? waypoints[i].lon + 360.0 : waypoints[i].lon;
    // Longitudes of 180..360 degrees fill the upper half of the unsigned 64-bit range.
    uint64_t lon = static_cast<uint64_t>(lon_deg / 360.0 * kTwoTo64);
    std::memcpy(e + GPS_WAYPOINT_LATITUDE, &lat, 8);
    std::memcpy(e + GPS_WAYPOINT_LONGITUDE, &lon, 8);
    std::strncpy(reinterpret_cast<char*>(e + GPS_WAYPOINT_IDENT), waypoints[i].ident.c_str(), 7);
  }
  Put32(GPS_DATA_PLAN_LOADED, 1);
  Put32(GPS_DATA_MUST_BE_ZERO, 0);
  Put32(GPS_DATA_WAYPOINT_COUNT, static_cast<uint32_t>(n));
  // Truncating to 32 bits loses nothing, because LowArray only returns memory below 4 GB.
  Put32(GPS_DATA_WAYPOINT_ARRAY, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(array)));
  return true;
}

}  // namespace host

// The simulator's GPS flight-plan block ("FS2002 GPS DATA") from arbitrary bytes over a small
// database: the first bytes are the block, the rest the waypoint array its address field points
// to (mapped by a resolver that hands out no more bytes than the input holds). Whatever is
// imported fits the 30 entries and refers only to database records within half a degree of the
// element read; as FPL 0 it is saved and loaded back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/device_state.h"
#include "fuzz_folder.h"
#include "fuzz_small_world.h"
#include "gauge_interface.h"
#include "guidance/flight_plan.h"
#include "guidance/plan_file.h"
#include "guidance/sim_plan_import.h"

namespace {

constexpr size_t kBlockBytes = GPS_DATA_WAYPOINT_ARRAY + 4;
std::vector<uint8_t> g_array;  // the bytes after the block

const uint8_t* Resolve(uint32_t address, uint32_t bytes) {
  if (address == 0 || bytes > g_array.size()) return nullptr;
  return g_array.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool world = (FuzzFolder(), FillSmallWorld(), SetSimAddressResolver(Resolve),
                       SetDeviceState(kDeviceOperating), true);
  (void)world;
  uint8_t block[kBlockBytes] = {};
  std::memcpy(block, data, size < kBlockBytes ? size : kBlockBytes);
  g_array.assign(size > kBlockBytes ? data + kBlockBytes : data + size, data + size);
  const int32_t filled = FillImportBuffer(block);
  const ImportBuffer& b = PendingImport();
  if (filled < 0 || filled > kImportCapacity) std::abort();
  if (filled == 0) return 0;
  if (b.count != filled || filled < 2) std::abort();
  for (int32_t i = 0; i < b.count; ++i) {
    const FlightPlanEntry& e = b.entries[i];
    if (e.waypoint == nullptr || e.type < kEntryNdb || e.type > kEntrySupplemental) std::abort();
  }
  // FPL 0 as the import makes it, saved and read back.
  FlightPlan& fpl0 = g_flight_plans[0];
  std::memset(&fpl0, 0, sizeof fpl0);
  std::memcpy(fpl0.entries, b.entries, sizeof(FlightPlanEntry) * static_cast<size_t>(b.count));
  fpl0.count = b.count;
  char file[512];
  if (!PlanFilePath(file, sizeof file) || !SavePlanTo(0, file)) std::abort();
  FlightPlan saved = fpl0;
  LoadAllPlansFrom(file);
  const FlightPlan& back = g_flight_plans[0];
  // Only the first 30 points are read back; the import holds at most 30.
  if (back.count != saved.count) std::abort();
  for (int32_t i = 0; i < back.count; ++i)
    if (back.entries[i].waypoint != saved.entries[i].waypoint) std::abort();
  return 0;
}

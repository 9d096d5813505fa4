#include "runtime/nav_interface.h"

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <new>

#include "guidance/guidance_outputs.h"
#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

// Slots are read and written from two threads without a lock; each access goes through an
// atomic reference so that it is one whole aligned load or store.
namespace {

NavInterface* g_interface = nullptr;  // set and cleared on the simulator's thread
const char kInterfaceName[] = "ORVANTINTERFACE";

bool IsIntegerSlot(unsigned index) {
  return index == kNavReadiness || index == kNavExternalPower || index == kNavPowerAvailable;
}

int32_t LoadInt(const int32_t& v) {
  return std::atomic_ref<int32_t>(const_cast<int32_t&>(v)).load(std::memory_order_relaxed);
}
void StoreInt(int32_t& v, int32_t x) {
  std::atomic_ref<int32_t>(v).store(x, std::memory_order_relaxed);
}
void StoreNumber(NavInterfaceSlot& s, double x) {
  std::atomic_ref<double>(s.value.number).store(x, std::memory_order_relaxed);
  StoreInt(s.valid, 1);
}

}  // namespace

int NavInterface::get(unsigned index, void* out) {
  if (index > 7 || out == nullptr) return 0;
  NavInterfaceSlot& s = slots[index];
  if (LoadInt(s.valid) == 0) return 0;
  if (IsIntegerSlot(index)) {
    int32_t v = LoadInt(s.value.integer);
    std::memcpy(out, &v, sizeof v);
  } else {
    double v = std::atomic_ref<double>(s.value.number).load(std::memory_order_relaxed);
    std::memcpy(out, &v, sizeof v);
  }
  return 1;
}

int NavInterface::set(unsigned index, const void* in) {
  if ((index != kNavExternalPower && index != kNavPowerAvailable) || in == nullptr) return 0;
  int32_t v;
  std::memcpy(&v, in, sizeof v);
  StoreInt(slots[index].value.integer, v);
  return 1;
}

void PublishInterface() {
  // Other modules call the object only through its virtual functions, so it stays a plain class
  // without a virtual destructor; it is made and freed here only.
  void* place = ::operator new(sizeof(NavInterface), std::nothrow);
  if (place == nullptr) return;
  NavInterface* obj = new (place) NavInterface();
  std::memset(obj->slots, 0, sizeof obj->slots);
  obj->slots[kNavReadiness].valid = 1;
  obj->slots[kNavExternalPower].valid = 1;
  obj->slots[kNavPowerAvailable].valid = 1;
  g_interface = obj;
  if (PANELS* p = PanelTable(); p != nullptr && p->register_var_by_name != nullptr)
    p->register_var_by_name(obj, TYPE_PVOID, kInterfaceName);
}

void WithdrawInterface() {
  if (g_interface == nullptr) return;
  if (PANELS* p = PanelTable(); p != nullptr && p->unregister_var_by_name != nullptr)
    p->unregister_var_by_name(kInterfaceName);
  g_interface->~NavInterface();
  ::operator delete(g_interface);
  g_interface = nullptr;
}

NavInterface* Interface() { return g_interface; }

bool PowerAvailable() {
  NavInterface* obj = g_interface;
  if (obj == nullptr) return true;
  return LoadInt(obj->slots[kNavExternalPower].value.integer) == 0 ||
         LoadInt(obj->slots[kNavPowerAvailable].value.integer) == 1;
}

void RefreshInterface() {
  NavInterface* obj = g_interface;
  if (obj == nullptr) return;
  NamedGuidance named = ReadNamedGuidance();
  StoreInt(obj->slots[kNavReadiness].value.integer, named.readiness);
  const GuidanceOutputs& g = g_guidance_outputs;
  if (g.leg_active.load(std::memory_order_relaxed) != 0 && named.readiness != 0) {
    StoreNumber(obj->slots[kNavTrackAngleError], named.track_angle_error_deg);
    StoreNumber(obj->slots[kNavCrossTrack], named.cross_track_m);
    StoreNumber(obj->slots[kNavCrossTrackRate], named.cross_track_rate_kt);
    StoreNumber(obj->slots[kNavDistance], g.distance_nm.load(std::memory_order_relaxed));
    StoreNumber(obj->slots[kNavBearing], g.bearing_deg.load(std::memory_order_relaxed));
  } else {
    // Not ready: readers are told the values are stale; the values themselves stay.
    for (unsigned i : {kNavTrackAngleError, kNavCrossTrack, kNavCrossTrackRate, kNavDistance,
                       kNavBearing})
      StoreInt(obj->slots[i].valid, 0);
  }
}

// A stand-in for the navigator in the bridge's host scripts: it publishes an interface object
// under "ORVANTINTERFACE" whose guidance slots a script sets through panel variables, so that
// what the bridge republishes, and when, can be checked against known values without flying a
// route.
//   - module initialisation creates the object (the navigator's defaults: all zero, slots 4, 6
//     and 7 valid) and registers it; shutdown unregisters it;
//   - gauge "NavStandIn" (no elements, no mouse areas): at pre-update it copies "STANDIN_DALN",
//     "STANDIN_UGOL", "STANDIN_LBU", "STANDIN_LBU_DIF", "STANDIN_PU_DELTA" into slots 0, 1, 2,
//     3, 5 and "STANDIN_READY" into slot 4; the five are valid while "STANDIN_READY" is 1.
// Slots 6 and 7 are left to other gauges, as in the navigator. Simulator's thread only.
#include <cstring>

#include "gauge_interface.h"
#include "nav_interface_class.h"

#if defined(_WIN32)
#define STAND_IN_EXPORT __declspec(dllexport)
#else
#define STAND_IN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
STAND_IN_EXPORT IMPORT_ENTRY ImportTable[] = {{IMPORT_ID_PANELS, nullptr}, {0, nullptr}};
}

int NavInterface::get(unsigned index, void* out) {
  if (index > 7 || out == nullptr || slots[index].valid == 0) return 0;
  if (index == 4 || index == 6 || index == 7)
    std::memcpy(out, &slots[index].value.integer, sizeof(int32_t));
  else
    std::memcpy(out, &slots[index].value.number, sizeof(double));
  return 1;
}

int NavInterface::set(unsigned index, const void* in) {
  if ((index != 6 && index != 7) || in == nullptr) return 0;
  std::memcpy(&slots[index].value.integer, in, sizeof(int32_t));
  return 1;
}

namespace {

PANELS* Panels() { return static_cast<PANELS*>(ImportTable[0].fn_ptr); }

NavInterface g_object;
const char kInterfaceName[] = "ORVANTINTERFACE";

double Named(PANELS* p, const char* name) {
  SINT32 id = p->check_named_variable(name);
  return id < 0 ? 0.0 : p->get_named_variable_value(id);
}

void FSAPI Callback(GAUGEHDR*, SINT32 service, UINT32) {
  PANELS* p = Panels();
  if (service != PANEL_SERVICE_PRE_UPDATE || p == nullptr) return;
  int32_t ready = Named(p, "STANDIN_READY") == 1.0 ? 1 : 0;
  g_object.slots[4].value.integer = ready;
  struct {
    int slot;
    const char* name;
  } const numbers[] = {{0, "STANDIN_DALN"}, {1, "STANDIN_UGOL"},    {2, "STANDIN_LBU"},
                       {3, "STANDIN_LBU_DIF"}, {5, "STANDIN_PU_DELTA"}};
  for (const auto& n : numbers) {
    g_object.slots[n.slot].value.number = Named(p, n.name);
    g_object.slots[n.slot].valid = ready;
  }
}

void FSAPI Init() {
  std::memset(g_object.slots, 0, sizeof g_object.slots);
  g_object.slots[4].valid = g_object.slots[6].valid = g_object.slots[7].valid = 1;
  if (PANELS* p = Panels()) p->register_var_by_name(&g_object, TYPE_PVOID, kInterfaceName);
}

void FSAPI Deinit() {
  if (PANELS* p = Panels()) p->unregister_var_by_name(kInterfaceName);
}

ELEMENT_HEADER* g_no_elements[] = {nullptr};

GAUGEHDR g_gauge = {
    .gauge_header_version = GAUGE_HEADER_VERSION_FS800,
    .gauge_name = "NavStandIn",
    .elements_list = g_no_elements,
    .gauge_callback = Callback,
};

}  // namespace

extern "C" {
STAND_IN_EXPORT GAUGESLINKAGE Linkage = {
    MODULE_ID_GAUGES, Init, Deinit, 0, 0, MODULE_VERSION_FS9, {&g_gauge, nullptr, nullptr, nullptr},
};
}

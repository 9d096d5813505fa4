#include "bridge_link.h"

#include <cstring>

#include "nav_interface_class.h"

PANELS* g_bridge_panels = nullptr;
BridgeValues g_bridge_values;
int32_t g_bridge_power_available = 1;

namespace {

constexpr int32_t kExternalPowerControl = 1;  // the navigator's power follows slot 7

enum Published { kGotovn, kLbu, kLbuDif, kPuDelta, kUgol, kDaln, kPublishedCount };
const char* const kPublishedNames[kPublishedCount] = {"ORV_GOTOVN",   "ORV_LBU",  "ORV_LBU_DIF",
                                                      "ORV_PU_DELTA", "ORV_UGOL", "ORV_DALN"};
const char kPowerName[] = "XXXXX";
const char kInterfaceName[] = "ORVANTINTERFACE";

// The navigator's object as registered now, or nullptr. Looked up on every call: the bridge
// never keeps it, so a navigator unloaded in between is never called.
NavInterface* FindNavigator(PANELS* p) {
  if (p->initialize_var_by_name == nullptr) return nullptr;
  MODULE_VAR v{};
  p->initialize_var_by_name(&v, kInterfaceName);
  if (v.var_type != TYPE_PVOID) return nullptr;
  return static_cast<NavInterface*>(v.var_ptr);
}

// The panel's power signal as a whole number, truncated toward zero (1.9 is 1, 0.99 is 0).
// A value outside the 32-bit range or not a number counts as 0 (no power).
int32_t PowerSignal(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
  return static_cast<int32_t>(v);
}

double GetNumber(NavInterface* obj, unsigned index) {
  alignas(8) unsigned char buf[8] = {};
  if (obj->get(index, buf) == 0) return 0;
  double v;
  std::memcpy(&v, buf, sizeof v);
  return v;
}

int32_t GetInteger(NavInterface* obj, unsigned index) {
  alignas(8) unsigned char buf[8] = {};
  if (obj->get(index, buf) == 0) return 0;
  int32_t v;
  std::memcpy(&v, buf, sizeof v);
  return v;
}

void ReadNavigator(NavInterface* obj, BridgeValues* out) {
  *out = BridgeValues{};
  if (obj == nullptr) return;
  alignas(8) unsigned char probe[8] = {};
  if (obj->get(kNavReadiness, probe) != 1) return;
  out->cross_track_m = GetNumber(obj, kNavCrossTrack);
  out->cross_track_rate_kt = GetNumber(obj, kNavCrossTrackRate);
  out->distance_nm = GetNumber(obj, kNavDistance);
  out->bearing_deg = GetNumber(obj, kNavBearing);
  out->readiness = GetInteger(obj, kNavReadiness);
  out->track_angle_error_deg = GetNumber(obj, kNavTrackAngleError);
}

}  // namespace

void BridgeService(SINT32 service_id) {
  PANELS* p = g_bridge_panels;
  if (p == nullptr) return;
  NavInterface* navigator = FindNavigator(p);
  SINT32 power_id = p->check_named_variable != nullptr ? p->check_named_variable(kPowerName) : -1;
  SINT32 ids[kPublishedCount];
  for (int i = 0; i < kPublishedCount; ++i) {
    if (p->register_named_variable != nullptr) p->register_named_variable(kPublishedNames[i]);
    ids[i] = p->check_named_variable != nullptr ? p->check_named_variable(kPublishedNames[i]) : -1;
  }
  if (service_id != PANEL_SERVICE_PRE_UPDATE) return;

  // A panel without the signal (check_named_variable answers -1) gives no power: the simulator
  // is never asked for the value of an id it did not hand out. The name is looked up again at
  // every update, so a gauge that defines it later powers the navigator from then on.
  if (power_id < 0)
    g_bridge_power_available = 0;
  else if (p->get_named_variable_value != nullptr)
    g_bridge_power_available = PowerSignal(p->get_named_variable_value(power_id));

  // Last update's readings first: the variables lag the navigator by one update.
  const BridgeValues& v = g_bridge_values;
  const double published[kPublishedCount] = {static_cast<double>(v.readiness), v.cross_track_m,
                                             v.cross_track_rate_kt, v.track_angle_error_deg,
                                             v.bearing_deg, v.distance_nm};
  if (p->set_named_variable_value != nullptr)
    for (int i = 0; i < kPublishedCount; ++i) p->set_named_variable_value(ids[i], published[i]);

  ReadNavigator(navigator, &g_bridge_values);

  if (navigator != nullptr) {
    int32_t control = kExternalPowerControl;
    navigator->set(kNavExternalPower, &control);
    int32_t available = g_bridge_power_available;
    navigator->set(kNavPowerAvailable, &available);
  }
}

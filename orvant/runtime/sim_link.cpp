/*
 * Connects the simulator to the navigator in both directions. Token variables are initialised
 * once, refreshed by lookup_var on every SimUpdate, and copied into the shared aircraft state and
 * the simulator clock. Guidance outputs flow the other way into four registered named variables
 * through relaxed atomic_ref accesses, so the worker can read them while the simulator's thread
 * writes. SimUpdate also sends the autopilot heading key when the output flag is on and readiness
 * is non-zero, and MenuCommand dispatches the three menu items.
 */
#include "runtime/sim_link.h"

#include <atomic>

#include "guidance/aircraft_state.h"
#include "guidance/guidance_outputs.h"
#include "guidance/nav_math.h"
#include "guidance/sim_plan_import.h"
#include "platform/fpu_precision.h"
#include "runtime/device_state.h"
#include "runtime/sim_clock.h"
#include "runtime/sim_tables.h"

namespace {

// ---------------------------------------------------------------- token variables

enum TokenSlot {
  kVelocityNorth,
  kVelocityEast,
  kTrueHeading,
  kMagneticHeading,
  kVariation,
  kLongitude,
  kLatitude,
  kUtcHour,
  kUtcMinute,
  kUtcDayOfYear,
  kUtcYear,
  kSeconds,
  kOnGround,
  kAltitude,
  kTokenCount
};

// Must stay in TokenSlot order, because slot i of g_tokens is given id kTokenIds[i].
constexpr UINT32 kTokenIds[kTokenCount] = {
    TOKEN_GROUND_VELOCITY_NORTH, TOKEN_GROUND_VELOCITY_EAST, TOKEN_TRUE_HEADING,
    TOKEN_MAGNETIC_HEADING,      TOKEN_MAGNETIC_VARIATION,   TOKEN_LONGITUDE,
    TOKEN_LATITUDE,              TOKEN_UTC_HOUR,             TOKEN_UTC_MINUTE,
    TOKEN_UTC_DAY_OF_YEAR,       TOKEN_UTC_YEAR,             TOKEN_SECONDS,
    TOKEN_ON_GROUND,             TOKEN_ALTITUDE};

MODULE_VAR g_tokens[kTokenCount];  // simulator's thread

// Reads the numeric field, which holds the simulator's latest value only after lookup_var has run.
double Token(TokenSlot slot) { return g_tokens[slot].var_value.n; }

// ---------------------------------------------------------------- named variables

const char kCrossTrackName[] = "GPS_N1_LBU";
const char kCrossTrackRateName[] = "GPS_N1_LBU_DIF";
const char kReadinessName[] = "GPS_N1_GOT";
const char kTrackAngleErrorName[] = "GPS_N1_PU_DELTA";

// The registered storage: other gauges read it by address through the simulator. Written on
// the simulator's thread, read by the worker's interface refresh, each through one atomic
// access of the plain value.
alignas(8) double g_cross_track_m = 0;
// std::atomic_ref requires its object to meet the type's required alignment, and the alignas
// qualifiers on these variables provide it.
alignas(8) double g_cross_track_rate_kt = 0;
alignas(8) double g_track_angle_error_deg = 0;
alignas(4) int32_t g_readiness = 0;
double g_autopilot_heading = 0;  // simulator's thread only

template <typename T>
void Put(T& storage, T value) {
  // Relaxed order prevents only torn values. A reader may combine a new cross-track value with an
  // older readiness.
  std::atomic_ref<T>(storage).store(value, std::memory_order_relaxed);
}
template <typename T>
T Get(T& storage) {
  return std::atomic_ref<T>(storage).load(std::memory_order_relaxed);
}

void FillAircraftState() {
  AircraftState& a = g_aircraft;
  a.velocity_north = Token(kVelocityNorth);
  a.velocity_east = Token(kVelocityEast);
  a.heading_true = Token(kTrueHeading);
  a.heading_mag = Token(kMagneticHeading);
  a.variation = Token(kVariation);
  a.longitude_raw = Token(kLongitude);
  a.latitude_raw = Token(kLatitude);
  a.on_ground = TruncateSimValue(Token(kOnGround));
  a.altitude_m = Token(kAltitude);
  StoreSimClockTokens(Token(kUtcHour), Token(kUtcMinute), Token(kUtcDayOfYear), Token(kUtcYear),
                      Token(kSeconds));
}

}  // namespace

void RegisterTokenVariables() {
  PANELS* p = PanelTable();
  for (int i = 0; i < kTokenCount; ++i) {
    // Each token is zeroed before its id is set. Without a panel table the ids are still stored,
    // but the tokens are never initialised.
    g_tokens[i] = MODULE_VAR{};
    g_tokens[i].id = kTokenIds[i];
    if (p != nullptr && p->initialize_var != nullptr) p->initialize_var(&g_tokens[i]);
  }
}

void RegisterNamedVariables() {
  PANELS* p = PanelTable();
  // Either all four variables are registered or none is.
  if (p == nullptr || p->register_var_by_name == nullptr) return;
  p->register_var_by_name(&g_cross_track_m, TYPE_FLOAT64, kCrossTrackName);
  p->register_var_by_name(&g_cross_track_rate_kt, TYPE_FLOAT64, kCrossTrackRateName);
  p->register_var_by_name(&g_readiness, TYPE_BOOL, kReadinessName);
  p->register_var_by_name(&g_track_angle_error_deg, TYPE_FLOAT64, kTrackAngleErrorName);
}

void UnregisterNamedVariables() {
  PANELS* p = PanelTable();
  if (p == nullptr || p->unregister_var_by_name == nullptr) return;
  p->unregister_var_by_name(kReadinessName);
  p->unregister_var_by_name(kCrossTrackName);
  p->unregister_var_by_name(kCrossTrackRateName);
  p->unregister_var_by_name(kTrackAngleErrorName);
}

void SimUpdate() {
  // The simulator's thread may run its x87 unit at 24 bits, which rounds a heading of
  // 359.49999999 to 360: the update computes at 53.
  plat::ScopedFpuPrecision precision;
  PANELS* p = PanelTable();
  if (p != nullptr && p->lookup_var != nullptr)
    for (MODULE_VAR& v : g_tokens) p->lookup_var(&v);
  FillAircraftState();

  const GuidanceOutputs& g = g_guidance_outputs;
  Put(g_cross_track_m, g.cross_track_m.load(std::memory_order_relaxed));
  Put(g_readiness, g.readiness.load(std::memory_order_relaxed));
  Put(g_cross_track_rate_kt, g.cross_track_rate_kt.load(std::memory_order_relaxed));
  Put(g_track_angle_error_deg, g.track_angle_error_deg.load(std::memory_order_relaxed));
  // This is a plain write, because only the simulator's thread touches this value.
  g_autopilot_heading = g.heading_to_steer_deg.load(std::memory_order_relaxed);

  // Reads g_readiness without atomic_ref, since this thread is its only writer. The key is sent on
  // every update while all four conditions hold.
  if (Device().ap_heading_output.load(std::memory_order_relaxed) != 0 && g_readiness != 0 &&
      p != nullptr && p->trigger_key_event != nullptr)
    p->trigger_key_event(KEY_AP_HEADING_SET,
                         static_cast<UINT32>(RoundDegreesDisplay(g_autopilot_heading)));
}

NamedGuidance ReadNamedGuidance() {
  return NamedGuidance{Get(g_cross_track_m), Get(g_cross_track_rate_kt),
                       Get(g_track_angle_error_deg), Get(g_readiness)};
}

double AutopilotHeading() { return g_autopilot_heading; }

void FSAPI MenuCommand(UINT32 menu_id, PVOID context, UINT32 extra) {
  plat::ScopedFpuPrecision precision;  // the plan import converts coordinates at 53 bits
  switch (menu_id) {
    case kMenuHideShow:
      // With no table or no toggle entry, the item does nothing.
      if (PANELS* p = PanelTable(); p != nullptr && p->panel_window_toggle != nullptr)
        p->panel_window_toggle(kNavigatorWindow);
      break;
    case kMenuImportPlan:
      ImportSimFlightPlan();
      break;
    case kMenuApToggle: {
      std::atomic<int32_t>& f = Device().ap_heading_output;
      // The flag becomes 1 only from 0, and any non-zero value becomes 0.
      f.store(f.load(std::memory_order_relaxed) ? 0 : 1, std::memory_order_relaxed);
      break;
    }
    // Unknown ids, including kMenuTop, are ignored.
    default:
      break;
  }
}

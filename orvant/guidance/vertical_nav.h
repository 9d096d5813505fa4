// Vertical navigation (NAV 4): the selected altitude, the offset before the VNAV waypoint and the
// descent or climb angle; arming, activation when the path is intercepted, the time to the start
// of the descent and the advisory target altitude. Worker thread.
#pragma once

#include <cstdint>

#include "guidance/aircraft_fix.h"

enum VnavStatus : int32_t { kVnavInactive = 0, kVnavArmed = 1, kVnavActive = 3 };

constexpr double kVnavNoTime = 600.0;  // seconds: "not computed" (NAV 4 shows "VNV ARMED")
constexpr double kVnavAngleLimit = 9.9;

struct VnavState {
  int32_t status;           // VnavStatus
  int32_t selected_alt_ft;  // 0..99900, hundreds
  int32_t offset_nm;        // 0..99
  double angle_deg;         // negative descends
  char ident[6];            // the VNAV waypoint, captured on arming
  double lat, lon;
  double time_to_start_s;   // 0..; kVnavNoTime when not computed
  int32_t target_alt_ft;    // while active, hundreds
};
const VnavState& Vnav();

// Power-on and leaving the operating state: inactive, values 0, no time.
void ResetVnav();

// The aircraft altitude as NAV 4 shows it: feet floored, then hundreds with a remainder above 50
// rounding up (exactly 50 rounds down).
int32_t IndicatedAltitudeFt(const AircraftFix& a);
// The angle from the present position to the point `offset` NM before the VNAV waypoint (the
// captured one while armed or active, else the active waypoint), -9.9..9.9; 0 without one.
double VnavRequiredAngle(const AircraftFix& a);

// The values entered on NAV 4. Each edit re-arms: an armed or active VNAV becomes armed, an
// inactive one becomes armed (and takes the active waypoint) when a leg is active.
void SetVnavSelectedAltitude(int32_t feet, const AircraftFix& a);
void SetVnavOffset(int32_t nm, const AircraftFix& a);
// Entered 0.0..9.9; made negative when the selected altitude is below the aircraft's.
void SetVnavAngle(double degrees, const AircraftFix& a);
// Arming from NAV 4: from the inactive state the angle becomes the required angle. false when
// there is neither an armed VNAV nor an active leg ("INVALID VNV").
bool ArmVnav(const AircraftFix& a);

// The periodic step.
void VerticalNavStepFor(const AircraftFix& a);
void VerticalNavStep(const AircraftSnapshot& s);

// A navigator link on the fake simulator: fresh tables, guidance outputs at zero, the
// autopilot-heading output off, and a new interface object for every test.
#pragma once

#include <gtest/gtest.h>

#include "fake_panels.h"
#include "guidance/guidance_outputs.h"
#include "core/device_state.h"
#include "runtime/nav_interface.h"
#include "runtime/sim_link.h"
#include "runtime/sim_tables.h"

class SimLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panels_ = fake::Reset();
    SetSimulatorTables(panels_, nullptr);
    SetGuidance({});
    ResetDeviceStatus();
    RegisterTokenVariables();
    RegisterNamedVariables();
    PublishInterface();
    ASSERT_NE(Interface(), nullptr);
    SimUpdate();  // the named variables start from zero guidance
    fake::Sim().log.clear();
  }
  void TearDown() override {
    UnregisterNamedVariables();
    WithdrawInterface();
    SetGuidance({});
    SetSimulatorTables(nullptr, nullptr);
  }

  // What the guidance step would publish.
  struct Guidance {
    double cross_track_m = 0, rate_kt = 0, track_angle_error = 0, heading_to_steer = 0;
    int32_t readiness = 0, leg_active = 0;
    double distance_nm = 0, bearing_deg = 0;
  };
  static void SetGuidance(const Guidance& g) {
    GuidanceOutputs& o = g_guidance_outputs;
    o.cross_track_m = g.cross_track_m;
    o.cross_track_rate_kt = g.rate_kt;
    o.track_angle_error_deg = g.track_angle_error;
    o.heading_to_steer_deg = g.heading_to_steer;
    o.readiness = g.readiness;
    o.leg_active = g.leg_active;
    o.distance_nm = g.distance_nm;
    o.bearing_deg = g.bearing_deg;
  }
  // A leg being flown: ready, with distinct values in every output.
  static Guidance Flying() {
    Guidance g;
    g.cross_track_m = -150.5;
    g.rate_kt = 3.25;
    g.track_angle_error = -7.5;
    g.heading_to_steer = 92.4;
    g.readiness = 1;
    g.leg_active = 1;
    g.distance_nm = 12.3;
    g.bearing_deg = 271.5;
    return g;
  }

  // The storage the navigator registered under `name`, read as the simulator would.
  template <typename T>
  static T Registered(const std::string& name) {
    auto it = fake::Sim().registered.find(name);
    if (it == fake::Sim().registered.end()) return T(-12345);
    return *static_cast<T*>(it->second.storage);
  }

  PANELS* panels_ = nullptr;
};

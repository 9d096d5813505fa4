// The shaping chain and the events of one update, checked against the chain's formulas (typed
// here independently of the code) and the module's documented numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "mapping_fixture.h"
#include "platform/fpu_precision.h"
#include "shaping.h"

namespace padio {
namespace {

// The chain as described: P = -(v x reverse); S = sign(P) |P/16383|^n x 16383;
// Y = sensitivity x S - centring x 16384; smoothed += (1 - f/100)(Y - smoothed);
// output = smoothed held to +-21300.
double Expected(int v, int reverse, double n, double sens, double centre) {
  const double p = -(v * reverse);
  const double s = p > 0 ? std::pow(p / 16383, n) * 16383 : -std::pow(-p / 16383, n) * 16383;
  const double y = sens * s - centre * 16384;
  return y > 21300 ? 21300 : (y < -21300 ? -21300 : y);
}

struct ShapeCase {
  const char* what;
  int input;
  int reverse;
  double nonlinearity, sensitivity, centring;
  double output;  // expected, from the description's own numbers
};

TEST(Shaping, OneUpdateWithoutFilter) {
  const ShapeCase cases[] = {
      {"defaults: full positive deflection", 16383, 1, 1.0, 1.0, 0.0, -16383},
      {"defaults: full negative deflection", -16383, 1, 1.0, 1.0, 0.0, 16383},
      {"reversed", 16383, -1, 1.0, 1.0, 0.0, 16383},
      {"nonlinearity 2: half becomes a quarter", 8192, 1, 2.0, 1.0, 0.0, -4096.25},
      {"nonlinearity 2: negative half", -8192, 1, 2.0, 1.0, 0.0, 4096.25},
      {"centring 0.5 subtracts 8192", 0, 1, 1.0, 1.0, 0.5, -8192},
      {"centring 0.5, sensitivity 2 saturates high", -16383, 1, 1.0, 2.0, 0.5, 21300},
      {"centring 0.5, sensitivity 2 saturates low", 16383, 1, 1.0, 2.0, 0.5, -21300},
      {"beyond the device range is held to it", 40000, 1, 2.5, 1.0, 0.0, -16383},
  };
  for (const ShapeCase& c : cases) {
    AxisChannel ch;
    ch.reverse = c.reverse;
    ch.nonlinearity = c.nonlinearity;
    ch.sensitivity = c.sensitivity;
    ch.centring = c.centring;
    ShapeAxis(&ch, c.input);
    EXPECT_NEAR(ch.output, c.output, 0.3) << c.what;
    if (c.input >= -16383 && c.input <= 16383) {
      EXPECT_NEAR(ch.output, Expected(c.input, c.reverse, c.nonlinearity, c.sensitivity,
                                      c.centring), 1e-9)
          << c.what;
    }
    EXPECT_EQ(ch.raw, -std::fmax(-16383, std::fmin(16383, c.input)) * c.reverse) << c.what;
  }
}

TEST(Shaping, FilterFollowsSlowlyAndFreezesAt100) {
  AxisChannel ch;
  ShapeAxis(&ch, -10000);  // filter 0 passes straight through
  EXPECT_DOUBLE_EQ(ch.output, 10000);
  ch.filter = 50;
  ShapeAxis(&ch, 0);  // half way to 0
  EXPECT_DOUBLE_EQ(ch.output, 5000);
  ch.filter = 100;
  for (int i = 0; i < 5; ++i) ShapeAxis(&ch, 16383);
  EXPECT_DOUBLE_EQ(ch.output, 5000);
  // A filter beyond the screen's range (a damaged file) must not make the memory diverge.
  ch.filter = 150;
  for (int i = 0; i < 50; ++i) ShapeAxis(&ch, 16383);
  EXPECT_DOUBLE_EQ(ch.output, 5000);
  // The memory itself is not limited: it runs beyond 21300 while the output stays there.
  AxisChannel hot;
  hot.sensitivity = 2.0;
  hot.centring = -0.9;
  ShapeAxis(&hot, -16383);
  EXPECT_GT(hot.smoothed, 21300);
  EXPECT_EQ(hot.output, 21300);
}

bool Has(const std::vector<SentEvent>& sent, uint32_t event) {
  for (const SentEvent& e : sent)
    if (e.event == event) return true;
  return false;
}

TEST(Mapping, AxisEventsCarryTruncatedOutputs) {
  MappingBench b;
  b.Bind(kElevator, 0);
  b.Bind(kLeftBrake, 1).nonlinearity = 2.0;
  b.dev.device[0].axis[0] = 16383;
  b.dev.device[0].axis[1] = -8192;  // output +4096.25, sent negated and truncated toward 0
  const auto sent = b.Update();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (SentEvent{65762, -16383}));
  EXPECT_EQ(sent[1], (SentEvent{66387, -4096}));
}

TEST(Mapping, UnassignedChannelsSendNothingAndKeepTheirOutput) {
  MappingBench b;
  b.Bind(kAilerons, 0);
  b.dev.device[0].axis[0] = -1000;
  b.Update();
  b.t.channels[kAilerons].axis = 8;  // equal to the device's axis count: no such axis
  b.dev.device[0].axis[0] = 5000;
  EXPECT_TRUE(b.Update().empty());
  EXPECT_EQ(b.t.channels[kAilerons].assigned, 0);
  EXPECT_EQ(b.t.channels[kAilerons].output, 1000);
  b.t.channels[kAilerons].axis = 0;
  b.t.channels[kAilerons].device = 2;  // beyond the devices found
  EXPECT_TRUE(b.Update().empty());
}

TEST(Mapping, ThrottleIdleLimitAndReverseZone) {
  MappingBench b;
  AxisChannel& thr = b.Bind(kThrottle1, 0);
  b.dev.device[0].axis[0] = -16383;  // output 16383: no throttle event
  EXPECT_TRUE(b.Update().empty());
  b.dev.device[0].axis[0] = -16382;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{66420, -16382}}));

  b.t.globals.reverse_on = 1;  // margin 5: reverse above (1 + 5 x 0.02) x 16384 = 18022.4
  b.dev.device[0].axis[0] = -16383;
  thr.sensitivity = 1.1;  // 18021.3: not yet
  EXPECT_TRUE(b.Update().empty());
  thr.sensitivity = 1.11;  // 18185.1: the reverse event every update
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65966, 0}}));
  b.t.globals.reverse_on = 0;
  EXPECT_TRUE(b.Update().empty());

  // Four engines: throttles 1..4 first, then reverses 1..4.
  MappingBench four;
  four.t.globals.reverse_on = 1;
  for (int e = 0; e < 4; ++e) four.Bind(kThrottle1 + e, e).sensitivity = e % 2 ? 2.0 : 1.0;
  for (int e = 0; e < 4; ++e) four.dev.device[0].axis[e] = -10000;
  EXPECT_EQ(four.Update(), (std::vector<SentEvent>{
                               {66420, -10000}, {66426, -10000}, {65971, 0}, {65981, 0}}));
}

TEST(Mapping, RudderScaledWhileSteeringOnTheNoseWheel) {
  MappingBench b;
  b.Bind(kRudder, 0);
  b.dev.device[0].axis[0] = -10000;
  b.in.steering_a = 1;
  b.in.on_ground = 1;
  b.in.steering_c = -4.9;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 2000}}));  // 20 % of 10000
  b.in.steering_c = -5;  // not above -5
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 10000}}));
}

TEST(Mapping, ElevatorTrimAxisAndButtonsRespectInhibits) {
  MappingBench b;
  b.in.trim_percent = 10;  // 1638.4 on the 16384 scale
  b.BindKey(kTrimUp, 3);
  b.dev.device[0].button[3] = 1;
  b.in.tick = 1;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65706, 1663}}));  // 1638.4 + 25
  EXPECT_TRUE(b.Update().empty());  // same tick: per-tick actions wait
  b.in.tick = 2;
  b.in.trim_inhibit_b = 1;
  EXPECT_TRUE(b.Update().empty());
  b.in.trim_inhibit_b = 0;
  b.Bind(kElevatorTrim, 0);  // an assigned trim axis takes over from the buttons
  b.in.tick = 3;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65766, 0}}));
}

TEST(Mapping, BrakesButtonFollowsTheRudder) {
  MappingBench b;
  b.BindKey(kBrakes, 0);
  b.dev.device[0].button[0] = 1;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65588, 0}}));  // no rudder channel
  b.Bind(kRudder, 1);  // centred rudder: both brakes, every update
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 0}, {65720, 0}, {65721, 0}}));
  b.dev.device[0].axis[1] = -9000;  // R = 9000 > 8192: left only
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 9000}, {65720, 0}}));
  b.dev.device[0].axis[1] = 9000;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, -9000}, {65721, 0}}));
}

TEST(Mapping, DifferentialBrakesSplitByTheRudder) {
  MappingBench b;
  b.Bind(kDiffBrakes, 0);
  b.dev.device[0].axis[0] = 4000;  // output -4000, b = 4000
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{66387, 4000}, {66388, 4000}}));
  b.Bind(kRudder, 1);
  b.dev.device[0].axis[1] = 0;  // centred: both b, ramps := b
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 0}, {66387, 4000}, {66388, 4000}}));
  b.dev.device[0].axis[1] = -10000;  // R = 10000: left b, right ramp falls by 910 per tick
  b.in.tick = 1;
  EXPECT_EQ(b.Update(),
            (std::vector<SentEvent>{{65764, 10000}, {66387, 4000}, {66388, 3090}}));
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65764, 10000}, {66387, 4000}}));
  b.in.tick = 2;
  EXPECT_EQ(b.Update(),
            (std::vector<SentEvent>{{65764, 10000}, {66387, 4000}, {66388, 2180}}));
  // Held long enough the ramp stops at -16384.
  for (int t = 3; t < 40; ++t) {
    b.in.tick = t;
    b.Update();
  }
  EXPECT_EQ(b.sent.back(), (SentEvent{66388, -16384}));
}

TEST(Mapping, FlapsHandleStepsTowardTheAxis) {
  MappingBench b;
  b.Bind(kFlapsHandle, 0);
  b.dev.device[0].axis[0] = 0;  // A = 16384; with 4 positions the step is 8192
  b.in.flap_positions = 4;
  struct { int position; std::vector<SentEvent> sent; } rows[] = {
      {0, {{65758, 0}}}, {1, {{65758, 0}}}, {2, {}}, {3, {{65759, 0}}}, {4, {{65759, 0}}}};
  for (const auto& r : rows) {
    b.in.flap_position = r.position;
    EXPECT_EQ(b.Update(), r.sent) << "flap position " << r.position;
  }
  b.in.flap_positions = 0;  // none reported: nothing
  b.in.flap_position = 0;
  EXPECT_TRUE(b.Update().empty());
}

TEST(Mapping, ViewsFirstPressedWinsAndReturnForward) {
  MappingBench b;
  b.BindKey(kLookLeft, 1);
  b.BindKey(kLookRight, 2);
  b.dev.device[0].button[1] = 1;
  b.dev.device[0].button[2] = 1;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65672, 0}}));  // LOOK RIGHT only
  b.dev.device[0].button[1] = 0;
  b.dev.device[0].button[2] = 0;
  EXPECT_TRUE(b.Update().empty());
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{66415, 0}}));  // second update after release
  EXPECT_TRUE(b.Update().empty());
}

TEST(Mapping, HatDirectionsAreButtonsUntilTheHatMoves) {
  MappingBench b;
  b.BindKey(kApOff, HatButtonId(0, 2));  // east of hat 0: id 202
  b.dev.device[0].hat[0] = 9000;
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65791, 0}}));
  EXPECT_EQ(b.Update(), (std::vector<SentEvent>{{65791, 0}}));  // unchanged: still pressed
  b.dev.device[0].hat[0] = 4500;
  EXPECT_TRUE(b.Update().empty());
  b.dev.device[0].hat[0] = -1;
  EXPECT_TRUE(b.Update().empty());
  // A hat resting on north from the very first update counts as pushed north.
  MappingBench north;
  north.BindKey(kApOff, HatButtonId(0, 0));
  north.dev.device[0].hat[0] = 0;
  EXPECT_EQ(north.Update(), (std::vector<SentEvent>{{65791, 0}}));
}

TEST(Mapping, KeyFunctionModes) {
  MappingBench b;
  b.in.cowl_position = 1000;
  b.in.prop_position = 8000;
  b.BindKey(kGearDown, 0);      // edge
  b.BindKey(kAtOff, 1);         // held, two events
  b.BindKey(kCowlFlapsClose, 2);  // held, four engines
  b.BindKey(kPropPitchIncr, 3);
  b.BindKey(kRudderTrimLeft, 4);  // per tick
  for (int i = 0; i < 5; ++i) b.dev.device[0].button[i] = 1;
  b.in.tick = 7;
  const std::vector<SentEvent> first = {{66278, 0}, {66094, 0}, {66097, 0}, {66080, 0},
                                        {66162, 875}, {66163, 875}, {66164, 875}, {66165, 875},
                                        {65767, 7850}};
  EXPECT_EQ(b.Update(), first);
  const std::vector<SentEvent> held = {{66094, 0}, {66097, 0}, {66162, 875}, {66163, 875},
                                       {66164, 875}, {66165, 875}, {65767, 7850}};
  EXPECT_EQ(b.Update(), held);  // no new edge, same tick
  b.dev.device[0].button[0] = 0;
  b.Update();
  b.dev.device[0].button[0] = 1;
  EXPECT_TRUE(Has(b.Update(), 66080));  // pressed again: a new edge
  // A key function on a device that is not there, or unbound, is never pressed.
  MappingBench none;
  none.t.keys[kApOff].device = 5;
  none.dev.device[0].button[0] = 1;
  EXPECT_TRUE(none.Update().empty());
}

TEST(Mapping, EventValuesTruncateTowardZeroAndSurviveNaN) {
  EXPECT_EQ(EventValue(-4096.9), -4096);
  EXPECT_EQ(EventValue(4096.9), 4096);
  EXPECT_EQ(EventValue(std::nan("")), 0);
  EXPECT_EQ(EventValue(1e300), INT32_MAX);
  EXPECT_EQ(EventValue(-1e300), INT32_MIN);
}

}  // namespace
}  // namespace padio

namespace padio {
namespace {

// The simulator's thread runs its x87 unit at 24 bits (the 32-bit module computes with it): a
// flight of updates over shaped, smoothed and stepped channels sends the same events and keeps
// the same outputs as at 53 bits. Meaningful in the i686 build run under 32-bit wine.
std::vector<SentEvent> FlyChannels(plat::FpuPrecision precision, std::vector<double>* outputs) {
  plat::ScopedFpuPrecision caller(precision);
  MappingBench b;
  AxisChannel& e = b.Bind(kElevator, 0);
  e.nonlinearity = 1.7;
  e.sensitivity = 1.3;
  e.filter = 37;
  AxisChannel& a = b.Bind(kAilerons, 1);
  a.centring = 0.2;
  a.nonlinearity = 2.3;
  b.Bind(kThrottle1, 2).filter = 12.5;
  b.Bind(kFlapsHandle, 3);
  std::vector<SentEvent> all;
  for (int step = 0; step < 200; ++step) {
    b.in.tick = step;
    b.dev.device[0].axis[0] = (step * 977) % 32767 - 16383;
    b.dev.device[0].axis[1] = 16383 - (step * 331) % 32767;
    b.dev.device[0].axis[2] = (step * 5003) % 32767 - 16383;
    b.dev.device[0].axis[3] = (step * 211) % 32767 - 16383;
    for (const SentEvent& s : b.Update()) all.push_back(s);
    for (int c = 1; c <= kChannelCount; ++c) outputs->push_back(b.t.channels[c].output);
  }
  return all;
}

TEST(Mapping, TheSameAtTheSimulatorThreadsX87Precision) {
  std::vector<double> at24, at53;
  const std::vector<SentEvent> sent24 = FlyChannels(plat::FpuPrecision::kPrecision24, &at24);
  const std::vector<SentEvent> sent53 = FlyChannels(plat::FpuPrecision::kPrecision53, &at53);
  EXPECT_FALSE(sent53.empty());
  EXPECT_EQ(sent24, sent53);
  EXPECT_EQ(at24, at53);
}

}  // namespace
}  // namespace padio

// One "JoySYS" update's mapping with two 8-axis, 32-button devices and every one of the 21
// channels and 31 key functions bound, axes moving and buttons toggling every update.
#include <benchmark/benchmark.h>

#include "pad_runtime.h"
#include "pad_update.h"
#include "platform/platform.h"

namespace {

void Count(void* ctx, uint32_t, int32_t value) { *static_cast<int64_t*>(ctx) += value; }

void BM_UpdateTwoDevices(benchmark::State& state) {
  padio::PadTables t;
  padio::PadRunState s;
  padio::ResetRunState(&s);
  padio::DeviceInputs dev;
  dev.count = 2;
  for (int d = 0; d < 2; ++d) {
    dev.device[d].axis_count = 8;
    dev.device[d].button_count = 32;
    dev.device[d].hat_count = 1;
  }
  for (int n = 1; n <= padio::kChannelCount; ++n) {
    padio::AxisChannel& c = t.channels[n];
    c.device = n % 2;
    c.axis = n % 8;
    c.nonlinearity = 1.5;
    c.sensitivity = 1.2;
    c.centring = 0.05;
    c.filter = 30;
  }
  for (int k = 1; k <= padio::kKeyFunctionCount; ++k) {
    t.keys[k].device = k % 2;
    t.keys[k].button = k;
  }
  t.globals.reverse_on = 1;
  padio::SimInputs in;
  in.flap_positions = 4;
  int64_t sink = 0;
  int32_t step = 0;
  for (auto _ : state) {
    ++step;
    for (int d = 0; d < 2; ++d) {
      for (int a = 0; a < 8; ++a) dev.device[d].axis[a] = (step * 97 + a * 4001) % 32767 - 16383;
      for (int b = 0; b < 32; ++b) dev.device[d].button[b] = ((step + b) >> 2) & 1;
      dev.device[d].hat[0] = (step % 9) * 4500 - (step % 9 == 8 ? 36001 : 0);
    }
    in.tick = step >> 1;
    padio::RunPadUpdate(&t, &s, in, dev, Count, &sink);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_UpdateTwoDevices);

// The whole "JoySYS" update: polling two SDL2 virtual joysticks (posix), reading them into the
// mapping's inputs, the mapping itself. Skipped where no virtual joystick can be attached.
void BM_SysUpdateWithPolling(benchmark::State& state) {
  const int a = plat::AttachVirtualJoystick("Stick", 8, 32, 1, false);
  const int b = plat::AttachVirtualJoystick("Quadrant", 8, 32, 1, false);
  if (a < 0 || b < 0) {
    state.SkipWithError("no virtual joysticks on this platform");
    plat::DetachAllVirtualJoysticks();
    return;
  }
  padio::PadModuleInit();
  padio::PadTables& t = padio::Tables();
  for (int n = 1; n <= padio::kChannelCount; ++n) {
    t.channels[n].device = n % 2;
    t.channels[n].axis = n % 8;
    t.channels[n].nonlinearity = 1.5;
  }
  for (int k = 1; k <= padio::kKeyFunctionCount; ++k) {
    t.keys[k].device = k % 2;
    t.keys[k].button = k;
  }
  padio::SimInputs in;
  int64_t sink = 0;
  int32_t step = 0;
  for (auto _ : state) {
    ++step;
    plat::SetVirtualAxis(step & 1, step % 8, (step * 97) % 32767 - 16383);
    plat::SetVirtualButton(step & 1, step % 32, (step >> 3) & 1);
    in.tick = step >> 1;
    padio::PadSysUpdate(in, Count, &sink);
    benchmark::DoNotOptimize(sink);
  }
  padio::PadModuleShutdown();
  plat::DetachAllVirtualJoysticks();
}
BENCHMARK(BM_SysUpdateWithPolling);

}  // namespace

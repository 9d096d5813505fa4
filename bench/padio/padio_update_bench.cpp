// One "JoySYS" update's mapping with two 8-axis, 32-button devices and every one of the 21
// channels and 31 key functions bound, axes moving and buttons toggling every update.
#include <benchmark/benchmark.h>

#include "pad_update.h"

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

}  // namespace

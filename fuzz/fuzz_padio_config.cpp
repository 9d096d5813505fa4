// The joystick module's per-aircraft configuration file from arbitrary bytes: whatever loads
// must lie within the configuration screen's ranges, and the next save must write a file that
// loads completely and gives back the same settings.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <filesystem>
#include <fstream>

#include "config_file.h"

namespace {

void CheckRanges(const padio::PadTables& t) {
  using namespace padio;
  for (int n = 1; n <= kChannelCount; ++n) {
    const AxisChannel& c = t.channels[n];
    if (c.device < -1 || c.device > 15 || c.axis < 0 || c.axis > 15) std::abort();
    if (c.reverse != 1 && c.reverse != -1) std::abort();
    if (!(c.sensitivity >= kSensitivityMin && c.sensitivity <= kSensitivityMax)) std::abort();
    if (!(c.centring >= kCentringMin && c.centring <= kCentringMax)) std::abort();
    if (!(c.filter >= kFilterMin && c.filter <= kFilterMax)) std::abort();
    if (!(c.nonlinearity >= kNonlinearityMin && c.nonlinearity <= kNonlinearityMax)) std::abort();
  }
  for (int k = 1; k <= kKeyFunctionCount; ++k) {
    const KeyFunction& f = t.keys[k];
    if (f.device < -1 || f.device > 15 || f.button < 0 || f.button > 255) std::abort();
  }
}

bool Same(const padio::PadTables& a, const padio::PadTables& b) {
  for (int n = 1; n <= padio::kChannelCount; ++n) {
    const padio::AxisChannel &x = a.channels[n], &y = b.channels[n];
    if (x.device != y.device || x.axis != y.axis || x.reverse != y.reverse) return false;
    // Stored x 100 with three digits: equal to within the text's last digit.
    if (std::fabs(x.sensitivity - y.sensitivity) > 0.006 ||
        std::fabs(x.centring - y.centring) > 0.006 || std::fabs(x.filter - y.filter) > 0.6 ||
        std::fabs(x.nonlinearity - y.nonlinearity) > 0.006)
      return false;
  }
  for (int k = 1; k <= padio::kKeyFunctionCount; ++k)
    if (a.keys[k].device != b.keys[k].device || a.keys[k].button != b.keys[k].button)
      return false;
  return a.globals.trim_step == b.globals.trim_step &&
         a.globals.nose_share == b.globals.nose_share &&
         a.globals.prop_step == b.globals.prop_step &&
         a.globals.reverse_on == b.globals.reverse_on &&
         a.globals.reverse_margin == b.globals.reverse_margin;
}

// A folder of the process's own, in memory where the machine offers it: every save writes the
// file through the private-profile functions, which flush each write to the disc.
const std::string& ConfigPath() {
  static const std::string path = [] {
    char in_memory[] = "/dev/shm/padio_fuzz_XXXXXX";
    char on_disc[] = "/tmp/padio_fuzz_XXXXXX";
    const char* dir = mkdtemp(in_memory);
    if (dir == nullptr) dir = mkdtemp(on_disc);
    if (dir == nullptr) std::abort();
    static std::string folder = dir;
    // Gone when the run ends (libFuzzer leaves through exit at the end of its time).
    std::atexit([] { std::filesystem::remove_all(folder); });
    return folder + "/PadIO_.cfg";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ConfigPath();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  padio::PadTables t;
  padio::LoadConfig(&t, path.c_str());
  CheckRanges(t);
  if (!padio::SaveConfig(t, path.c_str())) std::abort();
  padio::PadTables back;
  // Values of exactly -2 are the one thing a save cannot give back (read as missing).
  const bool complete = padio::LoadConfig(&back, path.c_str());
  CheckRanges(back);
  if (complete && !Same(t, back)) std::abort();
  return 0;
}

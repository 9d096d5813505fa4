/*
 * Keeps the 24-bit switch that main sets, and two scope guards that set the x87 precision for
 * their lifetime and restore the saved precision on exit.
 */
#include "fpu_mode.h"

namespace host {
namespace {
bool g_modules_at_24 = false;
}  // namespace

void SetModulesAt24Bits(bool on) { g_modules_at_24 = on; }
bool ModulesAt24Bits() { return g_modules_at_24; }

ModuleCallPrecision::ModuleCallPrecision()
    : active_(g_modules_at_24), saved_(plat::CurrentFpuPrecision()) {
  if (active_) plat::SetFpuPrecision(plat::FpuPrecision::kPrecision24);
}
ModuleCallPrecision::~ModuleCallPrecision() {
  if (active_) plat::SetFpuPrecision(saved_);
}

HostWorkPrecision::HostWorkPrecision()
    : active_(g_modules_at_24), saved_(plat::CurrentFpuPrecision()) {
  if (active_) plat::SetFpuPrecision(plat::FpuPrecision::kPrecision53);
}
HostWorkPrecision::~HostWorkPrecision() {
  if (active_) plat::SetFpuPrecision(saved_);
}

}  // namespace host

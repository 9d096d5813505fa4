// The x87 precision the simulator's thread runs the modules at.
//
// The real simulator calls the modules on the thread that drives Direct3D, which leaves the x87
// unit at 24-bit precision. With `simhost --x87-24` the host does the same: every call into a
// module from the simulator's thread runs at 24 bits (ModuleCallPrecision), while the host's own
// work that a module calls back into (token values, element lists) runs at 53 as the rest of the
// host does (HostWorkPrecision), so that what differs is only what the modules compute. Without
// the option both guards change nothing. Only the i686 build computes doubles with the x87 unit.
#pragma once

#include "platform/fpu_precision.h"

namespace host {

void SetModulesAt24Bits(bool on);  // before the script runs
bool ModulesAt24Bits();

class ModuleCallPrecision {
 public:
  ModuleCallPrecision();
  ~ModuleCallPrecision();
  ModuleCallPrecision(const ModuleCallPrecision&) = delete;
  ModuleCallPrecision& operator=(const ModuleCallPrecision&) = delete;

 private:
  bool active_;
  plat::FpuPrecision saved_;
};

class HostWorkPrecision {
 public:
  HostWorkPrecision();
  ~HostWorkPrecision();
  HostWorkPrecision(const HostWorkPrecision&) = delete;
  HostWorkPrecision& operator=(const HostWorkPrecision&) = delete;

 private:
  bool active_;
  plat::FpuPrecision saved_;
};

}  // namespace host

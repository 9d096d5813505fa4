// The `cpu` command's meter: the process's processor time (every thread: the simulator's and
// the modules' own) against the virtual time that passed since the previous reading, to measure
// what the modules cost while a script flies. Its readings depend on the machine, so a script
// that prints them has no golden output; bench/guidance/flight_hour.host is the one that does.
// Simulator thread only.
#pragma once

#include <cstdint>

namespace host {

struct CpuReading {
  double cpu_ms = 0;      // processor time used since the previous reading
  double virtual_s = 0;   // virtual time passed since the previous reading
  double percent = 0;     // cpu_ms against virtual_s, in percent of one core (0 without time)
};

// Processor time used by the whole process so far, in milliseconds (getrusage's user + system
// time; GetProcessTimes on Windows).
double ProcessCpuMs();
// The reading since the previous call (since the first call, the start of the process), with
// the virtual clock now at now_ms.
CpuReading TakeCpuReading(uint64_t now_ms);

}  // namespace host

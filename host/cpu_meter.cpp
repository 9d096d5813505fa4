/*
 * Stores the process time and virtual time of the previous reading in two globals. Each
 * TakeCpuReading returns the differences since then and replaces both values, so consecutive
 * readings cover the run with no gaps.
 */
#include "cpu_meter.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace host {
namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr double kPercent = 100.0;

double g_last_cpu_ms = 0;
uint64_t g_last_virtual_ms = 0;

}  // namespace

double ProcessCpuMs() {
#ifdef _WIN32
  constexpr double kFileTimeUnitsPerMs = 10000.0;  // FILETIME counts 100 ns
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  auto units = [](const FILETIME& t) {
    return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  // Joins the two 32-bit halves of each FILETIME, then divides kernel plus user time by 10000 to
  // get milliseconds.
  return static_cast<double>(units(kernel) + units(user)) / kFileTimeUnitsPerMs;
#else
  rusage u{};
  if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
  // Seconds times 1000 plus microseconds divided by 1000.
  auto ms = [](const timeval& t) { return t.tv_sec * kMsPerSecond + t.tv_usec / kMsPerSecond; };
  return ms(u.ru_utime) + ms(u.ru_stime);
#endif
}

CpuReading TakeCpuReading(uint64_t now_ms) {
  double cpu = ProcessCpuMs();
  CpuReading r;
  r.cpu_ms = cpu - g_last_cpu_ms;
  r.virtual_s = static_cast<double>(now_ms - g_last_virtual_ms) / kMsPerSecond;
  // In percent of one core: 500 ms of processor time over 1 s of virtual time gives 50. When no
  // virtual time has passed, percent stays 0.
  if (r.virtual_s > 0) r.percent = r.cpu_ms / (r.virtual_s * kMsPerSecond) * kPercent;
  g_last_cpu_ms = cpu;
  g_last_virtual_ms = now_ms;
  return r;
}

}  // namespace host

// The machine's clocks and the program's own path.
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "common/backend.h"

namespace plat::backend {

namespace {
void FromTm(const tm& t, long ms, DateTime* out) {
  out->year = t.tm_year + 1900;
  out->month = t.tm_mon + 1;
  out->day = t.tm_mday;
  out->day_of_week = t.tm_wday;
  out->hour = t.tm_hour;
  out->minute = t.tm_min;
  out->second = t.tm_sec;
  out->millisecond = static_cast<int>(ms);
}
}  // namespace

uint32_t RealTickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void RealLocalTime(DateTime* out) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm t{};
  localtime_r(&ts.tv_sec, &t);
  FromTm(t, ts.tv_nsec / 1000000L, out);
}

void RealUtcTime(DateTime* out) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm t{};
  gmtime_r(&ts.tv_sec, &t);
  FromTm(t, ts.tv_nsec / 1000000L, out);
}

// /proc/self/exe in the form Windows programs see a Linux path under wine: "Z:" and backslashes.
// The path functions of this backend map it back.
size_t RealProgramPath(char* out, size_t cap) {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) n = 0;
  buf[n] = '\0';
  size_t len = 0;
  auto put = [&](char ch) {
    if (len + 1 < cap) out[len++] = ch;
  };
  if (n > 0 && buf[0] == '/') {
    put('Z');
    put(':');
  }
  for (ssize_t i = 0; i < n; ++i) put(buf[i] == '/' ? '\\' : buf[i]);
  out[len] = '\0';
  return len;
}

}  // namespace plat::backend

/*
 * Writes a CSV flight log in virtual time, one line per interval, through a single file-scope
 * FlightLog record. StartFlightLog opens the file, writes the header and schedules the first line
 * one interval ahead. PassTimeLogged then advances the simulator to each due moment, lets the
 * modules settle and calls WriteLine, before passing whatever time remains. StopFlightLog closes
 * the file and resets the record, after which PassTimeLogged only passes time.
 */
#include "flight_log.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "simulator.h"
#include "variables.h"

namespace host {
namespace {

constexpr char kCrossTrackVariable[] = "GPS_N1_LBU";
constexpr char kHeader[] = "time_s,lat,lon,track,gs_kt,xtk_m,ap_hdg\n";

struct FlightLog {
  std::FILE* file = nullptr;
  uint64_t interval_ms = 0;
  uint64_t start_ms = 0;
  uint64_t next_ms = 0;
};
FlightLog g_log;

void WriteLine() {
  const Aircraft& a = Sim().aircraft;
  // Seconds since the log started, e.g. now 12345 ms and start 10000 ms give 2.345.
  const double t = static_cast<double>(Sim().now_ms - g_log.start_ms) / 1000.0;
  std::fprintf(g_log.file, "%.3f,%.6f,%.6f,%.2f,%.1f,", t, a.latitude_deg, a.longitude_deg,
               a.track_deg, a.ground_speed_kt);
  void* storage = nullptr;
  uint32_t type = 0;
  // The cross-track field stays empty when the variable is not registered, has another type or
  // holds a non-finite value, so the column count never changes.
  if (FindVarByName(kCrossTrackVariable, &storage, &type) && storage != nullptr &&
      type == TYPE_FLOAT64) {
    double xtk = 0;
    std::memcpy(&xtk, storage, sizeof xtk);
    if (std::isfinite(xtk)) std::fprintf(g_log.file, "%.1f", xtk);
  }
  // The heading the autopilot was last sent, taken into true degrees as the aircraft steers it.
  std::fputc(',', g_log.file);
  if (a.have_autopilot_heading)
    std::fprintf(g_log.file, "%.2f", std::fmod(a.autopilot_heading_mag + a.variation_deg + 720.0, 360.0));
  std::fputc('\n', g_log.file);
}

}  // namespace

bool StartFlightLog(const std::string& file, uint64_t interval_ms) {
  StopFlightLog();
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (f == nullptr) return false;
  g_log.file = f;
  // A zero interval becomes 1 ms, because with 0 next_ms would never advance and PassTimeLogged
  // would loop forever.
  g_log.interval_ms = interval_ms > 0 ? interval_ms : 1;
  g_log.start_ms = Sim().now_ms;
  // The first line falls one interval after the start, not at it.
  g_log.next_ms = Sim().now_ms + g_log.interval_ms;
  std::fputs(kHeader, f);
  return true;
}

void StopFlightLog() {
  if (g_log.file != nullptr) std::fclose(g_log.file);
  // The reset clears file, so the PassTimeLogged loop stops writing.
  g_log = FlightLog{};
}

void PassTimeLogged(uint64_t ms, bool fly) {
  const uint64_t target = Sim().now_ms + ms;
  // E.g. now 0, interval 1000 and ms 2500: lines at 1000 and 2000, then 500 ms more pass below.
  while (g_log.file != nullptr && g_log.next_ms <= target) {
    PassTime(g_log.next_ms - Sim().now_ms, fly);
    SettleModules();  // the navigator's step of this moment has published its values
    WriteLine();
    g_log.next_ms += g_log.interval_ms;
  }
  PassTime(target - Sim().now_ms, fly);
}

}  // namespace host

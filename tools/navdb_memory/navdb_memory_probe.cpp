// Prints the memory the navigation database takes once loaded, beside the size of its files.
//
//   navdb_memory_probe FOLDER
//
// Writes the world-scale data set (seed 20240611) into FOLDER, measures the process, loads the
// database from it as the navigator does, measures again, releases it and measures a third time.
// Windows: private bytes (what the process holds for itself, the figure that counts against a
// 32-bit simulator's address space) and working set. Elsewhere: resident size, anonymous resident
// size and the C heap in use. Exit status 0 when the load succeeded, 1 otherwise.
#include <cstdio>
#include <cstring>
#include <string>

#include "navdb/database.h"
#include "navdb/database_files.h"
#include "navdb/database_loader.h"
#include "platform/platform.h"
#include "world_data.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <malloc.h>
#endif

namespace {

struct Memory {
  double private_mb;   // Windows: private bytes; elsewhere: anonymous resident size
  double resident_mb;  // working set / resident size
  double heap_mb;      // elsewhere: C heap in use (0 on Windows)
};

constexpr double kMb = 1024.0 * 1024.0;

Memory Measure() {
  Memory m{};
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof counters)) {
    // The commit charge of the process: PrivateUsage, or PagefileUsage where the system leaves
    // that one alone filled in (they are the same figure).
    SIZE_T committed = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    m.private_mb = committed / kMb;
    m.resident_mb = counters.WorkingSetSize / kMb;
  }
#else
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      double kb = 0;
      if (std::sscanf(line, "VmRSS: %lf", &kb) == 1) m.resident_mb = kb / 1024.0;
      if (std::sscanf(line, "RssAnon: %lf", &kb) == 1) m.private_mb = kb / 1024.0;
    }
    std::fclose(f);
  }
  struct mallinfo2 info = mallinfo2();
  m.heap_mb = static_cast<double>(info.uordblks + info.hblkhd) / kMb;
#endif
  return m;
}

void ReportMemory(const char* when, const Memory& m) {
  std::printf("%-14s private %7.1f MB  resident %7.1f MB  heap %7.1f MB\n", when, m.private_mb,
              m.resident_mb, m.heap_mb);
}

double FileMb(const char* path) {
  std::FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return 0;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size > 0 ? size / kMb : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: navdb_memory_probe FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  std::string error;
  if (!WriteWorld(folder, 20240611, 1.0, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
#ifdef _WIN32
  const std::string root = folder + "\\";
#else
  const std::string root = folder + "/";
#endif
  SetDatabasePaths(root.c_str());
  double files_mb = 0;
  for (int k = 0; k < kDatabaseFileCount; ++k) files_mb += FileMb(CurrentDatabasePaths().files[k]);

  const Memory before = Measure();
  const bool loaded = LoadDatabase(root.c_str());
  const Memory after = Measure();
  const long records = static_cast<long>(g_nav_db.ndb_count) + g_nav_db.vor_count +
                       g_nav_db.airport_count + g_nav_db.intersection_count + g_nav_db.sup_count;
  UnloadDatabase();
  const Memory released = Measure();

  std::printf("database files %.1f MB, %ld records loaded (%s-bit process)\n", files_mb, records,
              sizeof(void*) == 4 ? "32" : "64");
  ReportMemory("before load", before);
  ReportMemory("after load", after);
  ReportMemory("after release", released);
  const double kept = after.private_mb - before.private_mb;
  std::printf("kept by the load: private %.1f MB = %.2f x the files; heap %.1f MB = %.2f x\n",
              kept, files_mb > 0 ? kept / files_mb : 0, after.heap_mb - before.heap_mb,
              files_mb > 0 ? (after.heap_mb - before.heap_mb) / files_mb : 0);
  return loaded ? 0 : 1;
}

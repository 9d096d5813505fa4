/*
 * Helpers behind BuildFolder. A description is parsed and written into the host folder. A build
 * runs on a worker thread while the test thread steps the virtual clock and samples row 3 of the
 * published screen after each step. The worker reports completion through an atomic flag that the
 * loop checks after settling the clock.
 */
#include "common/build_folder.h"


#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "builder/scenery_scan.h"
#include "description.h"
#include "display/screen_buffer.h"
#include "navdb/database_files.h"
#include "world_files.h"

namespace {

// work points at the caller's function, which stays alive because RunAsWorker joins the thread
// before it returns.
struct WorkerRun {
  const std::function<void()>* work;
  std::atomic<bool> done{false};
};

uint32_t RunWork(void* arg) {
  WorkerRun* run = static_cast<WorkerRun*>(arg);
  (*run->work)();
  run->done.store(true);
  return 0;
}

std::string Row3() {
  ScreenBuffer b;
  CopyPublished(&b);
  std::string row;
  for (int c = 0; c < kScreenColumns; ++c) row += static_cast<char>(b.cells[3 * kScreenColumns + c].character);
  return row;
}

}  // namespace

BuildFolder::BuildFolder() : SimFolder(DefaultNow(), "orvbuild_") {
  SetDatabasePaths(root().c_str());
}

void BuildFolder::Describe(const std::string& description) const {
  SceneryWorld world;
  std::string error;
  ASSERT_TRUE(ParseDescription(description, &world, &error)) << error;
  ASSERT_TRUE(WriteSceneryWorld(world, host(), &error)) << error;
}

std::vector<std::string> BuildFolder::RootFiles() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(host())) {
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  }
  return names;
}

bool BuildFolder::Build(std::vector<std::string>* progress_rows) const {
  bool ok = false;
  // ok is written on the worker and read only after RunAsWorker has joined that thread.
  RunAsWorker([&] { ok = BuildDatabase(root().c_str()); }, progress_rows);
  return ok;
}

void BuildFolder::RunAsWorker(const std::function<void()>& work,
                              std::vector<std::string>* progress_rows) const {
  WorkerRun run;
  run.work = &work;
  plat::Thread* t = plat::StartThread(RunWork, &run);
  ASSERT_NE(t, nullptr);
  std::string last;
  for (;;) {
    plat::Settle(clock());
    if (run.done.load()) break;
    std::string row = Row3();
    // Only a row that differs from the previous sample is recorded, so the list holds each change
    // of row 3 and not one entry per step.
    if (progress_rows != nullptr && row != last) progress_rows->push_back(row);
    last = row;
    // The clock moves on by one unit per pass, and only after the done check has failed.
    plat::AdvanceBy(clock(), 1);
  }
  plat::JoinThread(t);
}

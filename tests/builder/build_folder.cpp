/*
 * Gives each test its own simulator folder and runs the navigator's database build against it. The
 * constructor derives two spellings of that folder. host_ is used for the test's own file access
 * through std::filesystem, and root_ is a backslash path ending in a backslash that is handed to
 * the build. The constructor then attaches a host driven by a virtual clock and points the
 * database paths at root_; the destructor detaches that host before destroying the clock. Builds
 * run on a worker thread while the test thread steps the clock and samples the published screen,
 * so a build's progress lines are collected without real waiting.
 */
#include "build_folder.h"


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

// Shared between the test thread and the worker. work points at the caller's function, which
// outlives the thread because RunAsWorker joins it before returning. done is set only after that
// function has returned.
struct WorkerRun {
  const std::function<void()>* work;
  std::atomic<bool> done{false};
};

// Thread entry in the form plat::StartThread takes. Storing done is its last use of run, so the
// test thread may stop polling as soon as it sees it.
uint32_t RunWork(void* arg) {
  WorkerRun* run = static_cast<WorkerRun*>(arg);
  (*run->work)();
  run->done.store(true);
  return 0;
}

// Copies the published screen and returns its fourth row (index 3) as kScreenColumns characters.
// This is the row the tests compare with lines such as "  33 PERCENT COMPLETE  ".
std::string Row3() {
  ScreenBuffer b;
  CopyPublished(&b);
  std::string row;
  for (int c = 0; c < kScreenColumns; ++c) row += static_cast<char>(b.cells[3 * kScreenColumns + c].character);
  return row;
}

}  // namespace

BuildFolder::BuildFolder() {
  // For a host_ of "/tmp/f", root_ becomes "\tmp\f\"; tests append area folders to it, as in
  // "Far\\Away".
  host_ = folder_.str();
  root_ = host_;
  for (char& c : root_) {
    if (c == '/') c = '\\';
  }
  root_ += '\\';
  plat::DateTime now{2026, 3, 15, 0, 12, 0, 0, 0};
  // Both arguments are the same fixed moment, so each folder's builds start from the same time.
  clock_ = plat::CreateVirtualClock(now, now);
  plat::AttachHost(plat::VirtualClockHooks(clock_, (root_ + "FS9.EXE").c_str()));
  SetDatabasePaths(root_.c_str());
}

BuildFolder::~BuildFolder() {
  plat::AttachHost(nullptr);
  plat::DestroyVirtualClock(clock_);
}

// ASSERT_TRUE here returns from Describe only: the failure is recorded, but the calling test goes
// on.
void BuildFolder::Describe(const std::string& description) const {
  SceneryWorld world;
  std::string error;
  ASSERT_TRUE(ParseDescription(description, &world, &error)) << error;
  ASSERT_TRUE(WriteSceneryWorld(world, host_, &error)) << error;
}

void BuildFolder::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = std::filesystem::path(host_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, because nothing is inserted from an unopened file
// buffer.
std::string BuildFolder::Read(const std::string& relative) const {
  std::ifstream in(std::filesystem::path(host_) / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool BuildFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(std::filesystem::path(host_) / relative);
}

// Lists only the regular files directly in the folder, by name, in the iterator's order and
// unsorted. Tests compare listings taken before and after a build to see that no extracted file
// was left behind.
std::vector<std::string> BuildFolder::RootFiles() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(host_)) {
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  }
  return names;
}

bool BuildFolder::Build(std::vector<std::string>* progress_rows) const {
  bool ok = false;
  RunAsWorker([&] { ok = BuildDatabase(root_.c_str()); }, progress_rows);
  return ok;
}

void BuildFolder::RunAsWorker(const std::function<void()>& work,
                              std::vector<std::string>* progress_rows) const {
  WorkerRun run;
  run.work = &work;
  plat::Thread* t = plat::StartThread(RunWork, &run);
  ASSERT_NE(t, nullptr);
  std::string last;
  // The order of steps matters. The clock is settled before done is read, and done is checked
  // before the screen is sampled, so the row a build leaves once it has ended is never recorded; a
  // build over three areas therefore yields 0, 33 and 66 percent. A row is recorded only when it
  // differs from the previous sample, so a line shown for many ticks appears once.
  for (;;) {
    plat::Settle(clock_);
    if (run.done.load()) break;
    std::string row = Row3();
    if (progress_rows != nullptr && row != last) progress_rows->push_back(row);
    last = row;
    // Each sample is followed by one step of the virtual clock.
    plat::AdvanceBy(clock_, 1);
  }
  plat::JoinThread(t);
}

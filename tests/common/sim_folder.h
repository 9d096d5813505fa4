// A throw-away simulator folder for tests that go through files: a fresh temporary folder
// (temp_folder.h) and its path as the navigator forms it, the root "\tmp\...\" ('/' turned into
// '\', one at the end). SimRoot is the folder alone, for tests whose host is attached otherwise;
// SimFolder also attaches it as the simulator's program folder (program path "<root>FS9.EXE")
// with a virtual clock whose local time the test chooses, and detaches it when it goes.
#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "temp_folder.h"

class SimRoot {
 public:
  explicit SimRoot(const std::string& prefix = "orv_sim_") : folder_(prefix) {
    host_ = folder_.str();
    root_ = host_;
    for (char& c : root_) {
      if (c == '/') c = '\\';
    }
    root_ += '\\';
  }
  SimRoot(const SimRoot&) = delete;
  SimRoot& operator=(const SimRoot&) = delete;

  // Host path of the folder ("/tmp/..."), and the root as the navigator forms it ("\tmp\...\").
  const std::string& host() const { return host_; }
  const std::string& root() const { return root_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Writes a file below the folder (relative host path, '/' separators; folders created).
  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path p = path() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(path() / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(path() / relative); }
  // Sets a file's last write time to a local date and time.
  void Touch(const std::string& relative, int year, int month, int day, int hour, int minute) const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&tm);
    std::string p = host_ + "/" + relative;
    utime(p.c_str(), &times);
  }

 private:
  TempFolder folder_;
  std::string host_;
  std::string root_;
};

class SimFolder : public SimRoot {
 public:
  explicit SimFolder(const plat::DateTime& local_now = DefaultNow(),
                     const std::string& prefix = "orv_sim_")
      : SimRoot(prefix), clock_(plat::CreateVirtualClock(local_now, local_now)) {
    plat::AttachHost(plat::VirtualClockHooks(clock_, (root() + "FS9.EXE").c_str()));
  }
  ~SimFolder() {
    plat::AttachHost(nullptr);
    plat::DestroyVirtualClock(clock_);
  }

  plat::VirtualClock* clock() const { return clock_; }

  // 2026-03-15 12:00 local time.
  static plat::DateTime DefaultNow() {
    plat::DateTime t{};
    t.year = 2026;
    t.month = 3;
    t.day = 15;
    t.hour = 12;
    return t;
  }

 private:
  plat::VirtualClock* clock_;
};

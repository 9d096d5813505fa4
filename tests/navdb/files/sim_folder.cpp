/*
 * Sets up a temporary folder as the simulator's program folder for file tests. The constructor
 * derives a backslash root from the host path, creates a virtual clock at the chosen local time
 * and attaches it with the program path root plus FS9.EXE. The destructor detaches the host before
 * destroying the clock. Write, Read, Exists and Touch act on paths relative to the host folder.
 */
#include "sim_folder.h"


#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

plat::DateTime SimFolder::DefaultNow() {
  plat::DateTime t{};
  t.year = 2026;
  t.month = 3;
  t.day = 15;
  t.hour = 12;
  return t;
}

SimFolder::SimFolder(const plat::DateTime& local_now) {
  host_ = folder_.str();
  root_ = host_;
  // Turns "/tmp/x" into "\tmp\x\", the Windows form the navigator builds, so appending FS9.EXE
  // gives a full program path.
  for (char& c : root_) {
    if (c == '/') c = '\\';
  }
  root_ += '\\';
  clock_ = plat::CreateVirtualClock(local_now, local_now);
  plat::AttachHost(plat::VirtualClockHooks(clock_, (root_ + "FS9.EXE").c_str()));
}

SimFolder::~SimFolder() {
  // The host is detached first so no attached hooks still point at the clock when it is destroyed.
  plat::AttachHost(nullptr);
  plat::DestroyVirtualClock(clock_);
}

void SimFolder::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = std::filesystem::path(host_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string SimFolder::Read(const std::string& relative) const {
  std::ifstream in(std::filesystem::path(host_) / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool SimFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(std::filesystem::path(host_) / relative);
}

void SimFolder::Touch(const std::string& relative, int year, int month, int day, int hour,
                      int minute) const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A value of -1 lets mktime decide on daylight saving, so the fields are taken as local time.
  tm.tm_isdst = -1;
  utimbuf times{};
  // Both access and modification times are set to the same instant.
  times.actime = times.modtime = std::mktime(&tm);
  std::string p = host_ + "/" + relative;
  utime(p.c_str(), &times);
}

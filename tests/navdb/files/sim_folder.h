// A throw-away simulator folder for tests that go through files: a fresh folder under /tmp,
// attached as the simulator's program folder (program path "<folder>\FS9.EXE" in Windows form)
// with a virtual clock whose local time the test chooses.
#pragma once

#include <string>

#include "../../common/temp_folder.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"

class SimFolder {
 public:
  explicit SimFolder(const plat::DateTime& local_now = DefaultNow());
  ~SimFolder();
  SimFolder(const SimFolder&) = delete;
  SimFolder& operator=(const SimFolder&) = delete;

  // Host path of the folder ("/tmp/..."), and the root as the navigator forms it ("\tmp\...\").
  const std::string& host() const { return host_; }
  const std::string& root() const { return root_; }

  // Writes a file below the folder (relative host path, '/' separators; folders created).
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Sets a file's last write time to a local date and time.
  void Touch(const std::string& relative, int year, int month, int day, int hour, int minute) const;

  static plat::DateTime DefaultNow();

 private:
  TempFolder folder_{"navfiles_"};
  std::string host_;
  std::string root_;
  plat::VirtualClock* clock_;
};

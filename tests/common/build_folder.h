// A throw-away simulator folder for the database build tests (common/sim_folder.h, attached as
// the simulator's program folder with a virtual clock), scenery written into it by the scenery
// writer, and the build run on a thread of its own while the test moves the clock and records
// each progress step from the published screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/sim_folder.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"

class BuildFolder : public SimFolder {
 public:
  // At SimFolder's default local time; the database paths set to the folder.
  BuildFolder();

  // Writes the files of a scenery-writer description into the folder (the test fails on error).
  void Describe(const std::string& description) const;
  // Names of the plain files directly in the folder.
  std::vector<std::string> RootFiles() const;

  // Runs BuildDatabase(root) on its own thread, moving the virtual clock one pause at a time;
  // answers what BuildDatabase answered, and every row-3 text published between pauses.
  bool Build(std::vector<std::string>* progress_rows = nullptr) const;
  // Runs work on a thread of its own the same way (for handlers that build).
  void RunAsWorker(const std::function<void()>& work,
                   std::vector<std::string>* progress_rows = nullptr) const;

  // One database file's text ("QXD_NDB.DAT", ...).
  std::string Database(const char* name) const { return Read(std::string("QXD_ORVANT/") + name); }
};

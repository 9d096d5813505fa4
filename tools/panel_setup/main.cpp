// orvant-panel-setup: the installer's panel.cfg step, also usable by hand.
//   orvant-panel-setup add PANEL_CFG [--bridge] [--padio]
//   orvant-panel-setup remove PANEL_CFG
// Exit status: 0 done, 1 left unchanged (already installed, no main panel, no backup),
// 2 a usage or file error.
#include <cstdio>
#include <cstring>
#include <string>

#include "panel_files.h"

namespace {

// Exit statuses as the usage text reports them; an answer that changed nothing is kept apart from
// one that could not read or write.
constexpr int kExitDone = 0;
constexpr int kExitUnchanged = 1;
constexpr int kExitError = 2;

// Prints the help to stderr and returns kExitError, so each caller can end main with `return
// Usage();`.
int Usage() {
  std::fprintf(stderr,
               "usage: orvant-panel-setup add PANEL_CFG [--bridge] [--padio]\n"
               "       orvant-panel-setup remove PANEL_CFG\n"
               "  add     keeps PANEL_CFG.orvant-backup, then adds the navigator's window\n"
               "          (--bridge: the bridge on the main panel, only for panels that set\n"
               "          \"XXXXX\"; --padio: the joystick module and its setup window)\n"
               "  remove  puts the backup back byte for byte\n");
  return kExitError;
}

// Answers that left the file as it was give 1, and read or write failures give 2.
int ExitFor(panel_setup::FileAnswer a) {
  using panel_setup::FileAnswer;
  switch (a) {
    case FileAnswer::Done: return kExitDone;
    case FileAnswer::AlreadyInstalled:
    case FileAnswer::NoMainPanel:
    case FileAnswer::NoBackup: return kExitUnchanged;
    case FileAnswer::CannotRead:
    case FileAnswer::CannotWrite: return kExitError;
  }
  // Reached only for a value outside the enumerators, which is then reported as an error.
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  // Both commands need a path, so fewer than three arguments is a usage error before any file is
  // touched.
  if (argc < 3) return Usage();
  std::string command = argv[1], path = argv[2];
  panel_setup::FileAnswer answer;
  if (command == "add") {
    panel_setup::PanelChoice choice;
    // Options follow the path in any order. A repeated option just sets its flag again, and any
    // other word stops with the help before the file is read.
    for (int i = 3; i < argc; ++i) {
      if (std::strcmp(argv[i], "--bridge") == 0) {
        choice.bridge = true;
      } else if (std::strcmp(argv[i], "--padio") == 0) {
        choice.padio = true;
      } else {
        return Usage();
      }
    }
    answer = panel_setup::InstallIntoPanel(path, choice);
  } else if (command == "remove" && argc == 3) {
    answer = panel_setup::RestorePanel(path);
  } else {
    return Usage();
  }
  // The outcome is printed for every answer, errors included, before the exit status is chosen.
  std::printf("%s: %s\n", path.c_str(), panel_setup::Describe(answer));
  return ExitFor(answer);
}

// The trainer's command line:
//   orvant-trainer [--sim PATH] [--scale N] [--modules DIR] [--shots DIR] [--plan FILE] [--help]
//     --sim PATH     a simulator folder (scenery.cfg and the scenery); the navigator keeps its
//                    files there. Without it: the demonstration world in kDefaultWorldFolder
//                    under the current folder, written there when that folder has none yet.
//     --scale N      1..4 (default 2)
//     --modules DIR  the folder holding orvant.gau and navbridge.gau (default: the build's)
//     --shots DIR    where F12 writes screenshots (default: the current folder)
//     --plan FILE    a flight plan in the simulator's .PLN format, loaded as the simulator's
//                    flight plan, so that the menu entry "ORVANT AFP->FPL0" (Ctrl+F) imports it
//     --help, -h     the options and keys (HelpText), then exit
// Pure; any thread.
#pragma once

#include <string>

namespace trainer {

constexpr const char* kDefaultWorldFolder = "orvant-trainer-world";
constexpr int kDefaultScale = 2;

struct Options {
  std::string sim;      // empty: the demonstration world
  int scale = kDefaultScale;
  std::string modules;  // empty: the build's own modules
  std::string shots = ".";
  std::string plan;     // empty: the simulator has no flight plan loaded
  bool help = false;
};

// The options and every key and mouse action, for --help and the F1 overlay (plain ASCII
// lines of at most 78 characters).
std::string HelpText();

// False and a message for an unknown option, a missing value or a scale outside 1..4.
bool ParseOptions(int argc, const char* const* argv, Options* out, std::string* error);

}  // namespace trainer

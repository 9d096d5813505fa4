/*
 * Parses the command line into a local Options value and copies it out only when every argument
 * was accepted, so a failed parse leaves the caller's Options unchanged. HelpText returns the
 * fixed usage and key reference.
 */
#include "trainer_options.h"

#include <cstdlib>

#include "panel_layout.h"

namespace trainer {

bool ParseOptions(int argc, const char* const* argv, Options* out, std::string* error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Help does not end parsing: later arguments are still checked and can still fail the call.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    // Every other accepted option takes the following argument as its value; a repeated option
    // keeps its last value.
    if (a != "--sim" && a != "--scale" && a != "--modules" && a != "--shots" && a != "--plan") {
      *error = "unknown option " + a;
      return false;
    }
    // Only a missing or empty value is refused; a value that itself starts with "--" is taken as
    // the value.
    if (i + 1 >= argc || argv[i + 1][0] == 0) {
      *error = a + " needs a value";
      return false;
    }
    std::string v = argv[++i];
    if (a == "--sim") {
      o.sim = v;
    } else if (a == "--modules") {
      o.modules = v;
    } else if (a == "--shots") {
      o.shots = v;
    } else if (a == "--plan") {
      o.plan = v;
    } else {
      char* end = nullptr;
      // strtol accepts leading spaces and a sign, so " 3" and "+3" pass, while "abc", "3x" and "5"
      // are refused by the end and range checks.
      long s = std::strtol(v.c_str(), &end, 10);
      if (end == v.c_str() || *end != 0 || s < kMinScale || s > kMaxScale) {
        *error = "--scale must be 1, 2, 3 or 4";
        return false;
      }
      // The range check above guarantees the long fits in an int.
      o.scale = static_cast<int>(s);
    }
  }
  *out = o;
  return true;
}

// One concatenated literal, listing the same five value options and --help that ParseOptions
// accepts.
std::string HelpText() {
  return "usage: orvant-trainer [--sim PATH] [--scale 1..4] [--plan FILE]\n"
         "                      [--modules DIR] [--shots DIR] [--help]\n"
         "  --sim PATH     a simulator folder; default: the demonstration world, written\n"
         "                 into ./orvant-trainer-world the first time\n"
         "  --scale N      the window's first size, 1..4 times (default 2); the window\n"
         "                 can be resized\n"
         "  --plan FILE    a .PLN flight plan as the simulator's plan; Ctrl+F imports it\n"
         "  --modules DIR  the folder of orvant.gau and navbridge.gau\n"
         "  --shots DIR    where F12 writes screenshots\n"
         "\n"
         "Mouse on the navigator: each knob has a click area on each side, under the\n"
         "< and > marks: left click or wheel = inner knob, right click = outer ring;\n"
         "the < side turns back, the > side forward. Buttons: left click.\n"
         "\n"
         "Navigator keys\n"
         "  A-Z 0-9        type into the ident under the cursor (CRSR on first)\n"
         "  [ ]  left inner knob back / forward     { }  left outer ring back / forward\n"
         "  , .  right inner knob back / forward    < >  right outer ring back / forward\n"
         "  Enter          ENT                  Backspace   CLR\n"
         "  Ctrl+D         Direct-To            Ctrl+M      MSG\n"
         "  Ctrl+L Ctrl+R  left / right CRSR    Ctrl+S      PULL SCAN\n"
         "  Ctrl+O         power knob\n"
         "Aircraft and simulator keys\n"
         "  Left Right     heading (Shift: 10 degrees)   Up Down  ground speed, 10 kt\n"
         "  PgUp PgDn      altitude 100 ft (Shift: 1000); 0 ft is on the ground\n"
         "  Ctrl+P         pause                Ctrl+1 2 3  time x1, x4, x16\n"
         "  Ctrl+A         menu ORVANT AP Toggle (the aircraft follows the navigator)\n"
         "  Ctrl+H         menu ORVANT Hide/Show\n"
         "  Ctrl+F         menu ORVANT AFP->FPL0 (import the --plan flight plan)\n"
         "  Ctrl+E         the panel's power signal XXXXX to the navigator\n"
         "  F1 or ?        this help over the window     F12  screenshot\n"
         "  Ctrl+Q         quit\n";
}

}  // namespace trainer

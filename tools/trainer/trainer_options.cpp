#include "trainer_options.h"

#include <cstdlib>

#include "panel_layout.h"

namespace trainer {

bool ParseOptions(int argc, const char* const* argv, Options* out, std::string* error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a != "--sim" && a != "--scale" && a != "--modules" && a != "--shots") {
      *error = "unknown option " + a;
      return false;
    }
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
    } else {
      char* end = nullptr;
      long s = std::strtol(v.c_str(), &end, 10);
      if (end == v.c_str() || *end != 0 || s < kMinScale || s > kMaxScale) {
        *error = "--scale must be 1, 2, 3 or 4";
        return false;
      }
      o.scale = static_cast<int>(s);
    }
  }
  *out = o;
  return true;
}

}  // namespace trainer

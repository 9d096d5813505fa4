// simhost: the simulator stand-in. Usage: simhost [--x87-24] [SCRIPT]  (no script or "-": standard
// input). Runs the script (docs/host.md) and exits with its status: 0 done, 1 an expectation
// failed, 2 a script error. --x87-24 calls the modules with the x87 unit at 24-bit precision, as
// Direct3D leaves the simulator's thread (host/fpu_mode.h).
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "fpu_mode.h"
#include "script.h"

namespace {

bool ReadAll(std::FILE* f, std::string* out) {
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
  return std::ferror(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on Linux: no CR added to line ends.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  if (argc > 1 && std::string(argv[1]) == "--x87-24") {
    host::SetModulesAt24Bits(true);
    --argc;
    ++argv;
  }
  if (argc > 2) {
    std::fprintf(stderr, "usage: simhost [--x87-24] [SCRIPT]\n");
    return 2;
  }
  std::string text;
  bool from_stdin = argc < 2 || std::string(argv[1]) == "-";
  std::FILE* f = from_stdin ? stdin : std::fopen(argv[1], "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "simhost: cannot open %s\n", argv[1]);
    return 2;
  }
  bool ok = ReadAll(f, &text);
  if (!from_stdin) std::fclose(f);
  if (!ok) {
    std::fprintf(stderr, "simhost: cannot read the script\n");
    return 2;
  }
  host::ScriptOutput output;
  int status = host::RunScript(text, &output);
  std::fwrite(output.out.data(), 1, output.out.size(), stdout);
  std::fflush(stdout);
  std::fwrite(output.err.data(), 1, output.err.size(), stderr);
  return status;
}

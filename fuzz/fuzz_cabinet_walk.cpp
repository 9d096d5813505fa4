// The database build's walk of a disc cabinet over any bytes as the cabinet file: every stored
// name, size and compressed block comes from the input. The walk extracts into a folder of its
// own, reads what it extracted and deletes it; afterwards nothing may be left in that folder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "builder/cabinet_walk.h"

namespace {

struct Folder {
  std::string host;  // "/tmp/..."
  std::string root;  // the same in the navigator's form, with a trailing backslash
  std::string cab;
  Folder() {
    char templ[] = "/tmp/fuzz_cab_XXXXXX";
    if (mkdtemp(templ) == nullptr) std::abort();
    host = templ;
    root = host + "/root";
    std::filesystem::create_directories(root);
    for (char& c : root) {
      if (c == '/') c = '\\';
    }
    root += '\\';
    cab = host + "/input.cab";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  if (std::FILE* f = std::fopen(folder.cab.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  SceneryOutput out{};
  std::string lines[kDatabaseFileCount];
  for (int k = 0; k < kDatabaseFileCount; ++k) out.files[k] = StringSink(&lines[k]);
  WalkSceneryCabinet(folder.cab.c_str(), folder.root.c_str(), &out);
  // Every extracted file is deleted again, whether it could be read or not.
  if (!std::filesystem::is_empty(folder.host + "/root")) std::abort();
  return 0;
}

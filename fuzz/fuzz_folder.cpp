#include "fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "navdb/database_files.h"
#include "platform/platform.h"

const std::string& FuzzFolder() {
  static const std::string folder = [] {
    char templ[] = "/tmp/orv_fuzz_XXXXXX";
    if (mkdtemp(templ) == nullptr) std::abort();
    std::string host = templ;
    // Gone when the run ends (libFuzzer leaves through exit at the end of its time).
    static char made[sizeof templ];
    std::memcpy(made, templ, sizeof templ);
    std::atexit([] { std::filesystem::remove_all(made); });
    std::string root = host + "/";
    // Creates "QXD_ORVANT" and points the data folder at it.
    if (CheckDatabaseFiles(root.c_str()) == kDatabaseCriticalError) std::abort();
    return host;
  }();
  return folder;
}

void FuzzFolderWrite(const std::string& relative, const uint8_t* data, size_t size) {
  std::filesystem::path p = std::filesystem::path(FuzzFolder()) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                           static_cast<std::streamsize>(size));
}

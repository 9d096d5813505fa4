// A fresh, empty folder under the system's temporary folder for one test fixture; works on
// Linux and on Windows (the x86_64 tests under wine64). Returns its path in native form.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

inline std::string MakeTempFolder(const std::string& prefix) {
  std::random_device entropy;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path p = base / (prefix + std::to_string(entropy()));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec)) return p.string();
  }
  throw std::runtime_error("no temporary folder could be made under " + base.string());
}

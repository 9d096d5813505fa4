// The tests' one temporary folder: a fresh, empty folder under the system's temporary folder,
// removed with everything in it when the object goes. Works on Linux and on Windows (the x86_64
// tests under wine64). Each object has a folder of its own, so tests that CTest runs in parallel
// never share one.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "orv_test_") {
    std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path p =
          base / (prefix + std::to_string(entropy()) + "_" + std::to_string(entropy()));
      std::error_code ec;
      if (std::filesystem::create_directory(p, ec)) {
        path_ = p;
        return;
      }
    }
    throw std::runtime_error("no temporary folder could be made under " + base.string());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder in native form, no trailing separator.
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

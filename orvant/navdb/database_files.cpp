/*
 * Builds the database folder and file paths from the simulator root and checks the files on disk.
 * SetDatabasePaths fills the module-level g_paths that DataFilePath and CurrentDatabasePaths read.
 * CheckDatabaseFiles ensures the folder exists, sets the paths, then opens and dates each file in
 * file order, returning at the first failure.
 */
#include "navdb/database_files.h"

#include <cstdio>
#include <cstring>

namespace {

DatabasePaths g_paths;  // worker thread

}  // namespace

bool SetDatabasePaths(const char* root) {
  // Cleared first so that every failure below leaves the paths empty.
  std::memset(&g_paths, 0, sizeof g_paths);
  if (root == nullptr || root[0] == '\0') return false;  // no simulator folder: no data folder
  int n = std::snprintf(g_paths.data_folder, sizeof g_paths.data_folder, "%s%s\\", root,
                        kDatabaseFolderName);
  if (n < 0 || static_cast<size_t>(n) >= sizeof g_paths.data_folder) {
    g_paths.data_folder[0] = '\0';
    return false;
  }
  // DataFilePath joins onto g_paths.data_folder, so the folder must be written before this loop.
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    if (!DataFilePath(kDatabaseFileNames[k], g_paths.files[k], sizeof g_paths.files[k])) {
      std::memset(&g_paths, 0, sizeof g_paths);
      return false;
    }
  }
  return true;
}

const DatabasePaths& CurrentDatabasePaths() { return g_paths; }

bool DataFilePath(const char* name, char* out, size_t cap) {
  if (out == nullptr || cap == 0) return false;
  out[0] = '\0';
  const char* folder = g_paths.data_folder;
  size_t len = std::strlen(folder);
  if (len == 0) return false;  // no data folder set: not a name in the current folder
  const char* sep = (len == 0 || folder[len - 1] == '\\' || folder[len - 1] == '/') ? "" : "\\";
  while (*name == '\\' || *name == '/') ++name;
  int n = std::snprintf(out, cap, "%s%s%s", folder, sep, name);
  if (n < 0 || static_cast<size_t>(n) >= cap) {
    out[0] = '\0';
    return false;
  }
  return true;
}

bool WrittenThisMonth(const plat::DateTime& written, const plat::DateTime& now) {
  // The year is compared too, so the same month of another year counts as stale.
  return written.year == now.year && written.month == now.month;
}

int CheckDatabaseFiles(const char* root) {
  if (root == nullptr || root[0] == '\0') return kDatabaseCriticalError;  // no simulator folder
  char folder[plat::kMaxPath];
  // Built without the trailing backslash, the form passed to StatFile and CreateFolder.
  int n = std::snprintf(folder, sizeof folder, "%s%s", root, kDatabaseFolderName);
  if (n < 0 || static_cast<size_t>(n) >= sizeof folder) return kDatabaseCriticalError;
  plat::FileStamp stamp = plat::StatFile(folder);
  if (stamp.exists && !stamp.is_folder) return kDatabaseCriticalError;
  if (!stamp.exists && !plat::CreateFolder(folder)) return kDatabaseCriticalError;
  if (!SetDatabasePaths(root)) return kDatabaseCriticalError;

  plat::DateTime now;
  plat::LocalTime(&now);
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    // A file that exists but cannot be opened for reading also counts as missing.
    FILE* f = plat::OpenFile(g_paths.files[k], "rb");
    if (f == nullptr) return kDatabaseMissing;
    std::fclose(f);
    plat::FileStamp file = plat::StatFile(g_paths.files[k]);
    if (!WrittenThisMonth(file.modified_local, now)) return kDatabaseExpired;
  }
  return kDatabaseCurrent;
}

// The database's source file.
#include "builder/database_source.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "navdb/database_files.h"
#include "navdb/field_reader.h"
#include "platform/platform.h"

namespace {

bool ReadSourceFile(const char* path, DatabaseSource* out) {
  FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return false;
  char line[128] = {};
  // At most 127 bytes are read, leaving room for the terminator, so fields past the file's first
  // 127 bytes are not found.
  size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  line[n] = '\0';
  // Cleared only once the file opened, so absent fields read empty; a missing file leaves out
  // untouched.
  std::memset(out, 0, sizeof *out);
  ReadFieldText(line, "SOURCE=", out->kind, sizeof out->kind);
  ReadFieldText(line, "CYCLE=", out->cycle, sizeof out->cycle);
  // Only the kind decides success; the cycle may be empty.
  return out->kind[0] != '\0';
}

}  // namespace

bool ReadDatabaseSource(DatabaseSource* out) {
  char path[plat::kMaxPath];
  return DataFilePath(kDatabaseSourceName, path, sizeof path) && ReadSourceFile(path, out);
}

bool ReadDatabaseSourceAt(const char* root, DatabaseSource* out) {
  if (root == nullptr || root[0] == '\0') return false;
  // root is joined as given, so it needs its trailing backslash; an over-long path is refused.
  std::string path = std::string(root) + kDatabaseFolderName + "\\" + kDatabaseSourceName;
  return path.size() < plat::kMaxPath && ReadSourceFile(path.c_str(), out);
}

void WriteDatabaseSource(const char* kind, const char* cycle) {
  char path[plat::kMaxPath];
  if (!DataFilePath(kDatabaseSourceName, path, sizeof path)) return;
  if (FILE* f = plat::OpenFile(path, "wb")) {
    std::fprintf(f, "SOURCE=[%s] CYCLE=[%s]\r\n", kind, cycle);
    std::fclose(f);
  }
}

void ForgetDatabaseSource() {
  char path[plat::kMaxPath];
  if (DataFilePath(kDatabaseSourceName, path, sizeof path)) plat::DeleteFile(path);
}

void DatabaseSourceLine(const DatabaseSource& source, char out[24]) {
  // The precisions cap the line at 1 + 7 + 7 + 8 = 23 characters, so it fits out's 24 bytes.
  if (source.cycle[0] != '\0') {
    std::snprintf(out, 24, " %.7s CYCLE %.8s", source.kind, source.cycle);
  } else {
    std::snprintf(out, 24, " %.7s", source.kind);
  }
}

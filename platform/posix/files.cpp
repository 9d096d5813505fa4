// Files and folders named by Windows paths (see win_path.h for how a path is resolved).
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "posix/win_path.h"

namespace plat {

FILE* OpenFile(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  // Opening for reading creates nothing: a path that opens as written is the one ResolvePath
  // would give, and the other paths are resolved as for any other mode.
  if (mode[0] == 'r') {
    std::string written;
    if (posix::PathAsWritten(path, &written)) {
      if (FILE* f = std::fopen(written.c_str(), mode)) return f;
    }
  }
  return std::fopen(posix::ResolvePath(path).c_str(), mode);
}

FileStamp StatFile(const char* path) {
  FileStamp stamp{};
  if (!path) return stamp;
  struct stat st;
  if (stat(posix::ResolvePath(path).c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.is_folder = S_ISDIR(st.st_mode);
  stamp.size = stamp.is_folder ? 0 : static_cast<uint64_t>(st.st_size);
  tm t{};
  localtime_r(&st.st_mtim.tv_sec, &t);
  DateTime& m = stamp.modified_local;
  m.year = t.tm_year + 1900;
  m.month = t.tm_mon + 1;
  m.day = t.tm_mday;
  m.day_of_week = t.tm_wday;
  m.hour = t.tm_hour;
  m.minute = t.tm_min;
  m.second = t.tm_sec;
  m.millisecond = static_cast<int>(st.st_mtim.tv_nsec / 1000000L);
  return stamp;
}

bool ListFolder(const char* pattern, ListFn fn, void* ctx) {
  if (!pattern || !fn) return false;
  std::string folder, last;
  posix::SplitLastComponent(pattern, &folder, &last);
  std::string dir = posix::ResolvePath(folder.c_str());
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  struct Entry {
    std::string name;
    bool is_folder;
  };
  std::vector<Entry> found;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (!posix::MatchWildcard(last.c_str(), e->d_name)) continue;
    // The entry's own type where the file system gives it; a link (followed to what it names)
    // or an unknown type is looked up.
    bool is_folder = e->d_type == DT_DIR;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st;
      std::string full = (dir == "/" ? "" : dir) + "/" + e->d_name;
      is_folder = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    found.push_back({e->d_name, is_folder});
  }
  closedir(d);
  // Listed in the order an NTFS folder lists its entries: by name without regard to case.
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    int c = strcasecmp(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.name < b.name;
  });
  for (const Entry& e : found)
    if (!fn(ctx, e.name.c_str(), e.is_folder)) break;
  return true;
}

bool CreateFolder(const char* path) {
  if (!path) return false;
  std::string p = posix::ResolvePath(path);
  if (mkdir(p.c_str(), 0777) == 0) return true;
  struct stat st;
  return errno == EEXIST && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const char* path) {
  if (!path) return false;
  std::string p = posix::ResolvePath(path);
  struct stat st;
  if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(p.c_str()) == 0;
}

bool DeleteFolder(const char* path) {
  if (!path) return false;
  return rmdir(posix::ResolvePath(path).c_str()) == 0;
}

bool RenameFile(const char* from, const char* to) {
  if (!from || !to) return false;
  return std::rename(posix::ResolvePath(from).c_str(), posix::ResolvePath(to).c_str()) == 0;
}

}  // namespace plat

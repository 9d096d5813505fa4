// Private-profile (INI) files on posix: the file is read whole for each call, edited as text
// (profile_text.h) and written back in one step — to "<file>.new" beside it, flushed, then
// renamed over it — so a reader or a power cut never meets a half-written file; a read-only file
// is refused and a rewritten file keeps its mode. Calls are serialised within the process,
// as Windows serialises its profile functions.
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/profile_file.h"
#include "common/profile_text.h"
#include "posix/win_path.h"

namespace plat {

namespace {

pthread_mutex_t g_profile_mutex = PTHREAD_MUTEX_INITIALIZER;

struct ProfileGuard {
  ProfileGuard() { pthread_mutex_lock(&g_profile_mutex); }
  ~ProfileGuard() { pthread_mutex_unlock(&g_profile_mutex); }
};

// The file's text; false when it cannot be read (a missing file reads as empty and true).
bool ReadWhole(const std::string& path, std::string* text, bool* exists) {
  text->clear();
  *exists = false;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return true;
  *exists = true;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// The text of the profile file named by a Windows path. A file that opens as written needs no
// resolving (see OpenFile).
void ReadProfileFile(const char* file, std::string* text, bool* exists) {
  std::string written;
  if (posix::PathAsWritten(file, &written) && ReadWhole(written, text, exists) && *exists) return;
  ReadWhole(posix::ResolvePath(file), text, exists);
}

// A file whose write permission is gone for everyone is read-only, as a file with the Windows
// read-only attribute (checked on the mode so that it holds for the superuser too).
bool IsReadOnly(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// One disc operation of a save; false (and *cut set) when a power-cut test stops the save here.
bool Step(bool* cut) {
  if (SaveOperationAllowed()) return true;
  *cut = true;
  return false;
}

bool WriteAll(int fd, const std::string& text, bool* cut) {
  constexpr size_t kChunk = 4096;
  size_t done = 0;
  while (done < text.size()) {
    if (!Step(cut)) return false;
    size_t want = text.size() - done < kChunk ? text.size() - done : kChunk;
    ssize_t n = write(fd, text.data() + done, want);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename survive a power cut: the folder's entry is flushed too.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

// The new text goes to "<path>.new" with the old file's mode, is flushed, then renamed over the
// file. A power-cut test's cut leaves everything on the disc as it is at that moment.
static bool WriteWholeFile(const std::string& path, const std::string& text) {
  mode_t mode = 0644;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || IsReadOnly(st) || access(path.c_str(), W_OK) != 0) return false;
    mode = st.st_mode & 07777;
  }
  const std::string tmp = path + ".new";
  bool cut = false;
  if (!Step(&cut)) return false;
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text, &cut) && Step(&cut) && fsync(fd) == 0;
  if (cut) {
    close(fd);  // the process would be gone: nothing more reaches the disc
    return false;
  }
  ok = close(fd) == 0 && ok;
  ok = ok && Step(&cut) && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (cut) return false;
  if (ok) SyncFolderOf(path);
  if (!ok) unlink(tmp.c_str());
  return ok;
}

bool ReplaceProfileFile(const char* file, const std::string& text) {
  if (file == nullptr) return false;
  ProfileGuard guard;
  return WriteWholeFile(posix::ResolvePath(file), text);
}


uint32_t ReadProfileString(const char* section, const char* key, const char* dflt, char* out,
                           uint32_t cap, const char* file) {
  if (!out || cap == 0) return 0;
  std::string text;
  bool exists = false;
  if (file) {
    ProfileGuard guard;
    ReadProfileFile(file, &text, &exists);
  }
  return profile::GetString(text, section, key, dflt, out, cap);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* file) {
  if (!file || !section) return false;
  ProfileGuard guard;
  std::string path = posix::ResolvePath(file);
  std::string text;
  bool exists = false;
  if (!ReadWhole(path, &text, &exists)) return false;
  bool changed = false;
  if (!profile::SetString(&text, section, key, value, &changed)) return false;
  if (!changed) return true;
  return WriteWholeFile(path, text);
}

uint32_t ReadProfileInt(const char* section, const char* key, int32_t dflt, const char* file) {
  std::string text;
  bool exists = false;
  if (file) {
    ProfileGuard guard;
    ReadProfileFile(file, &text, &exists);
  }
  return profile::GetInt(text, section, key, dflt);
}

}  // namespace plat

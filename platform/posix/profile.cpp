// Private-profile (INI) files on posix: the file is read whole for each call, edited as text
// (profile_text.h) and written back atomically — to a temporary file beside it, then renamed
// over it — so a reader never sees a half-written file. Calls are serialised within the process,
// as Windows serialises its profile functions.
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "posix/profile_text.h"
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

bool WriteAtomically(const std::string& path, const std::string& text) {
  std::string tmp = path + ".~XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  fchmod(fd, 0644);
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == text.size() && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

}  // namespace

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
  return WriteAtomically(path, text);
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

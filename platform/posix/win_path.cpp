// Windows path resolution and wildcard matching for the posix backend (see win_path.h).
#include "posix/win_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>

namespace plat::posix {

namespace {

char Lower(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

// The entry of folder `dir` that `name` names: itself when it exists as written, else the
// entry equal to it without regard to case (the first in byte order), else name unchanged.
std::string MatchEntry(const std::string& dir, const std::string& name) {
  std::string exact = dir == "/" ? "/" + name : dir + "/" + name;
  struct stat st;
  if (lstat(exact.c_str(), &st) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return name;
  std::string best;
  bool found = false;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (!found || std::strcmp(e->d_name, best.c_str()) < 0) best = e->d_name;
    found = true;
  }
  closedir(d);
  return found ? best : name;
}

bool MatchFrom(const char* p, const char* n) {
  for (;;) {
    if (*p == '\0') return *n == '\0';
    if (*p == '*') {
      while (*p == '*') ++p;
      if (*p == '\0') return true;
      for (const char* s = n;; ++s) {
        if (MatchFrom(p, s)) return true;
        if (*s == '\0') return false;
      }
    }
    // A trailing ".*" also matches the end of a name that has no more characters.
    if (*n == '\0') return p[0] == '.' && p[1] == '*' && p[2] == '\0';
    if (*p != '?' && Lower(*p) != Lower(*n)) return false;
    ++p;
    ++n;
  }
}

}  // namespace

bool PathAsWritten(const char* path, std::string* out) {
  std::string& p = *out;
  p = path ? path : "";
  for (char& ch : p)
    if (ch == '\\') ch = '/';
  if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p.erase(0, 2);
  return !p.empty() && p[0] == '/' && p.find("/.") == std::string::npos &&
         p.find("//") == std::string::npos && p.back() != '/';
}

std::string ResolvePath(const char* path) {
  std::string p;
  // A path that exists as written names itself: one look-up instead of one per component.
  struct stat st;
  if (PathAsWritten(path, &p) && lstat(p.c_str(), &st) == 0) return p;
  bool absolute = !p.empty() && p[0] == '/';
  std::string out = absolute ? "" : ".";
  size_t i = 0;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string comp = p.substr(i, j - i);
    i = j + 1;
    if (comp.empty() || comp == ".") continue;
    std::string dir = out.empty() ? "/" : out;
    std::string name = comp == ".." ? comp : MatchEntry(dir, comp);
    out += "/" + name;
  }
  if (out.empty()) return "/";
  if (!absolute && out.size() > 2) return out.substr(2);  // drop the "./" we started from
  return out;
}

void SplitLastComponent(const char* path, std::string* folder, std::string* last) {
  std::string p = path ? path : "";
  size_t cut = p.find_last_of("\\/");
  if (cut == std::string::npos) {
    // "C:name" names an entry of the current folder of that drive.
    size_t start = p.size() >= 2 && p[1] == ':' ? 2 : 0;
    *folder = p.substr(0, start);
    *last = p.substr(start);
    return;
  }
  *folder = p.substr(0, cut + 1);
  *last = p.substr(cut + 1);
}

bool MatchWildcard(const char* pattern, const char* name) {
  if (!pattern || !name) return false;
  return MatchFrom(pattern, name);
}

}  // namespace plat::posix

// Walking a disc area's cabinet file.
#include "builder/cabinet_walk.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "builder/scenery_file.h"

namespace {

struct CabinetWalk {
  const char* root;
  SceneryOutput* out;
  std::vector<uint8_t> buffer;
  char current[plat::kMaxPath];  // the file extracted last, read and deleted when it is written
  bool missed;                   // a scenery entry found no free name to be extracted under
};

// Alternatives tried, as "<name>.<n>", when a scenery entry's name is taken in the folder.
constexpr int kSpareNames = 99;

// A name for the extraction that no file in the folder has: the entry's own, else the first free
// "<name>.<n>". false when none is free or fits.
bool FreeTarget(char* target) {
  if (!plat::StatFile(target).exists) return true;
  char candidate[plat::kMaxPath];
  for (int n = 1; n <= kSpareNames; ++n) {
    const int len = std::snprintf(candidate, sizeof candidate, "%s.%d", target, n);
    if (len < 0 || static_cast<size_t>(len) >= sizeof candidate) return false;
    if (!plat::StatFile(candidate).exists) {
      std::memcpy(target, candidate, static_cast<size_t>(len) + 1);
      return true;
    }
  }
  return false;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A character that a file name in a Windows folder cannot hold, or that would change what the
// path means (a colon names a drive or a stream).
bool BadNameChar(unsigned char c) {
  return c < 0x20 || std::strchr(":*?\"<>|", c) != nullptr;
}

plat::CabAction OnEntry(void* ctx, const char* name, uint32_t, char* target) {
  CabinetWalk* walk = static_cast<CabinetWalk*>(ctx);
  if (CabinetEntryTarget(walk->root, name, target, plat::kMaxPath) != plat::kCabExtract) {
    return plat::kCabSkip;
  }
  // A file of that name in the folder is the pilot's own: never overwritten or deleted. The
  // entry goes under a spare name instead, and only that is deleted after reading.
  if (!FreeTarget(target)) {
    target[0] = '\0';
    walk->missed = true;
    return plat::kCabSkip;
  }
  std::memcpy(walk->current, target, std::strlen(target) + 1);
  return plat::kCabExtract;
}

void OnExtracted(void* ctx, const char*) {
  CabinetWalk* walk = static_cast<CabinetWalk*>(ctx);
  ReadSceneryFileByFormat(walk->current, true, walk->out, &walk->buffer);
  plat::DeleteFile(walk->current);
  walk->current[0] = '\0';
}

}  // namespace

plat::CabAction CabinetEntryTarget(const char* root, const char* stored_name, char* target,
                                   size_t cap) {
  if (target != nullptr && cap > 0) target[0] = '\0';
  if (root == nullptr || stored_name == nullptr || target == nullptr || cap == 0) {
    return plat::kCabSkip;
  }
  const char* base = stored_name;
  for (const char* p = stored_name; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') base = p + 1;
  }
  size_t root_len = std::strlen(root);
  size_t name_len = std::strlen(base);
  // No root, no extraction: a bare name would land in whatever the current folder is.
  if (root_len == 0 || name_len == 0 || root_len + name_len + 1 > cap) return plat::kCabSkip;
  char last = base[name_len - 1];
  if (last == '.' || last == ' ') return plat::kCabSkip;  // also "." and ".."
  char* name = target + root_len;
  for (size_t i = 0; i < name_len; ++i) {
    if (BadNameChar(static_cast<unsigned char>(base[i]))) {
      target[0] = '\0';
      return plat::kCabSkip;
    }
    name[i] = LowerAscii(base[i]);
  }
  name[name_len] = '\0';
  if (std::strstr(name, ".bgl") == nullptr) {
    target[0] = '\0';
    return plat::kCabSkip;
  }
  std::memcpy(target, root, root_len);
  return plat::kCabExtract;
}

bool WalkSceneryCabinet(const char* cab_path, const char* root, SceneryOutput* out) {
  CabinetWalk walk{root, out, {}, {}, false};
  const bool walked = plat::IterateCabinet(cab_path, OnEntry, OnExtracted, &walk);
  return walked && !walk.missed;
}

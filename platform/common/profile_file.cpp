// Whole-file private-profile handling shared by both backends (see profile_file.h); the
// one-step replacement itself is the backend's (ReplaceProfileFile in profile.cpp).
#include "platform/profile_file.h"

#include <cstdio>

#include "common/profile_text.h"
#include "platform/platform.h"

namespace plat {

namespace {
int g_cut_after = 0;   // 0: no cut
int g_operations = 0;  // disc operations since CutSavesAfter
}  // namespace

// With n = 3, SaveOperationAllowed returns true on calls 1 and 2 and false from call 3 on. An n of
// 0 or less removes the cut.
void CutSavesAfter(int n) {
  g_cut_after = n > 0 ? n : 0;
  g_operations = 0;
}

bool SaveOperationAllowed() {
  if (g_cut_after == 0) return true;
  return ++g_operations < g_cut_after;
}

struct ProfileTable {
  profile::Table table;
};

ProfileRead ReadProfileText(const char* file, std::string* text) {
  text->clear();
  if (file == nullptr) return ProfileRead::Missing;
  const std::string stray = std::string(file) + ".new";  // left by a save that was cut
  if (StatFile(stray.c_str()).exists) DeleteFile(stray.c_str());
  FILE* f = OpenFile(file, "rb");
  // A file that exists but will not open is Refused, not Missing.
  if (f == nullptr) return StatFile(file).exists ? ProfileRead::Refused : ProfileRead::Missing;
  char buf[16384];
  size_t n;
  bool too_big = false;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Reading stops once the total would pass kProfileFileLimit, and the partial text is then
    // cleared and Refused.
    if (text->size() + n > kProfileFileLimit) {
      too_big = true;
      break;
    }
    text->append(buf, n);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (too_big || failed) {
    text->clear();
    return ProfileRead::Refused;
  }
  return ProfileRead::Loaded;
}

ProfileTable* LoadProfileTable(const char* file, ProfileRead* status) {
  std::string text;
  ProfileRead read = ReadProfileText(file, &text);
  if (status != nullptr) *status = read;
  // A table is built even after a failed read, from the empty text, so the caller always has one
  // to free.
  ProfileTable* t = new ProfileTable;
  profile::BuildTable(std::move(text), &t->table);
  return t;
}

void FreeProfileTable(ProfileTable* table) { delete table; }

uint32_t TableString(const ProfileTable* table, const char* section, const char* key,
                     const char* dflt, char* out, uint32_t cap) {
  static const profile::Table kEmpty;
  // A null table is looked up as an empty one.
  return profile::TableGetString(table ? table->table : kEmpty, section, key, dflt, out, cap);
}

bool EditProfileText(std::string* text, const char* section, const char* key, const char* value) {
  bool changed = false;
  // Whether anything changed is discarded; only SetString's result is returned.
  return profile::SetString(text, section, key, value, &changed);
}

void RemoveProfileSections(std::string* text, const char* section) {
  if (section != nullptr) profile::RemoveSections(text, section);
}

bool UpdateProfileFile(const char* file, ProfileEditFn edit, void* ctx) {
  std::string text;
  // A missing file is edited as empty text; only a refused read stops the update.
  if (ReadProfileText(file, &text) == ProfileRead::Refused) return false;
  // An edit that returns false leaves the file alone and counts as success.
  if (!edit(ctx, &text)) return true;
  if (text.size() > kProfileFileLimit) return false;  // it could not be read back
  return ReplaceProfileFile(file, text);
}

}  // namespace plat

#include "core/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/profile_file.h"

namespace {

constexpr uint32_t kSettingTextCap = 260;  // 259 characters and the terminator

// Full name of the settings file; false when it does not fit.
bool SettingsFile(char* out, size_t cap) {
  char root[plat::kMaxPath];
  // No simulator folder: no settings file rather than one wherever the current folder is.
  if (ModulePath(root, sizeof root) == 0) return false;
  int n = std::snprintf(out, cap, "%s%s", root, kSettingsFileName);
  return n > 0 && static_cast<size_t>(n) < cap;
}

// Reads the raw text; false when it is absent (the "NULL" default came back).
bool ReadRaw(const char* section, const char* key, char* text) {
  char file[plat::kMaxPath + 16];
  if (!SettingsFile(file, sizeof file)) return false;
  plat::ProfileTable* table = plat::LoadProfileTable(file, nullptr);
  plat::TableString(table, section, key, "NULL", text, kSettingTextCap);
  plat::FreeProfileTable(table);
  return std::strcmp(text, "NULL") != 0;
}

}  // namespace

size_t ModulePath(char* out, size_t cap) {
  if (out == nullptr || cap == 0) return 0;
  // One byte more than the longest path: a path that fills the buffer may have been cut, and
  // its folder part would then be a parent of the simulator's folder. No folder at all then.
  char program[plat::kMaxPath + 1];
  size_t len = plat::ProgramPath(program, sizeof program);
  if (len >= sizeof program - 1) {
    out[0] = '\0';
    return 0;
  }
  program[len] = '\0';
  size_t keep = 0;
  for (size_t i = 0; i < len; ++i) {
    if (program[i] == '\\' || program[i] == '/') keep = i + 1;
  }
  if (keep > cap - 1) keep = 0;  // a folder that does not fit is no folder at all
  std::memcpy(out, program, keep);
  out[keep] = '\0';
  return keep;
}

namespace {

struct SettingsEdit {
  const char* section;
  const SettingValue* values;
  size_t count;
};

bool EditSettings(void* ctx, std::string* text) {
  const SettingsEdit* e = static_cast<const SettingsEdit*>(ctx);
  for (size_t i = 0; i < e->count; ++i) {
    char value[16];
    std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(e->values[i].value));
    plat::EditProfileText(text, e->section, e->values[i].key, value);
  }
  return true;
}

}  // namespace

void WriteSettings(const char* section, const SettingValue* values, size_t count) {
  char file[plat::kMaxPath + 16];
  if (!SettingsFile(file, sizeof file)) return;
  SettingsEdit edit{section, values, count};
  plat::UpdateProfileFile(file, EditSettings, &edit);
}

void WriteSetting(const char* section, const char* key, uint32_t value) {
  const SettingValue one{key, value};
  WriteSettings(section, &one, 1);
}

int32_t SettingTextToInt(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    if (v > 2147483648LL) v = 2147483648LL;  // saturate; the clamp below finishes the job
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return static_cast<int32_t>(v);
}

int ReadSetting(const char* section, const char* key, int32_t* out) {
  char text[kSettingTextCap];
  if (!ReadRaw(section, key, text)) return 0;
  if (out != nullptr) *out = SettingTextToInt(text);
  return 1;
}

int ReadSettingText(const char* section, const char* key, char* out, size_t cap) {
  char text[kSettingTextCap];
  if (out == nullptr || cap == 0 || !ReadRaw(section, key, text)) return 0;
  std::snprintf(out, cap, "%s", text);
  return 1;
}

// Private-profile (INI) files: the Windows functions themselves.
#include "win32/windows_api.h"

#include "platform/platform.h"

namespace plat {

uint32_t ReadProfileString(const char* section, const char* key, const char* dflt, char* out,
                           uint32_t cap, const char* file) {
  if (!out || cap == 0) return 0;
  return GetPrivateProfileStringA(section, key, dflt ? dflt : "", out, cap, file);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* file) {
  if (!file || !section) return false;  // a null file name would mean WIN.INI
  return WritePrivateProfileStringA(section, key, value, file) != 0;
}

uint32_t ReadProfileInt(const char* section, const char* key, int32_t dflt, const char* file) {
  return GetPrivateProfileIntA(section, key, dflt, file);
}

}  // namespace plat

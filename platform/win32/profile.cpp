// Private-profile (INI) files: the Windows functions themselves, and the one-step replacement of
// a whole file (profile_file.h): the new text goes to "<file>.new", is flushed to the disc, then
// MoveFileEx with write-through puts it in place of the file.
#include "win32/windows_api.h"

#include <string>

#include "platform/platform.h"
#include "platform/profile_file.h"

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

namespace {

// One disc operation of a save; false (and *cut set) when a power-cut test stops the save here.
bool Step(bool* cut) {
  if (SaveOperationAllowed()) return true;
  *cut = true;
  return false;
}

}  // namespace

bool ReplaceProfileFile(const char* file, const std::string& text) {
  if (file == nullptr) return false;
  const DWORD attributes = GetFileAttributesA(file);
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return false;  // as WritePrivateProfileStringA refuses a read-only file
  const std::string tmp = std::string(file) + ".new";
  bool cut = false;
  if (!Step(&cut)) return false;
  HANDLE h = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  constexpr size_t kChunk = 4096;
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const DWORD want = static_cast<DWORD>(text.size() - done < kChunk ? text.size() - done : kChunk);
    DWORD wrote = 0;
    ok = Step(&cut) && WriteFile(h, text.data() + done, want, &wrote, nullptr) && wrote == want;
    done += wrote;
  }
  ok = ok && Step(&cut) && FlushFileBuffers(h);
  CloseHandle(h);
  if (cut) return false;  // the process would be gone: the disc stays as it is
  ok = ok && Step(&cut) &&
       MoveFileExA(tmp.c_str(), file, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (cut) return false;
  if (!ok) DeleteFileA(tmp.c_str());
  return ok;
}

}  // namespace plat

// The machine's clocks and the program's own path.
#include "win32/windows_api.h"

#include "common/backend.h"
#include "win32/system_time.h"

namespace plat::backend {

uint32_t RealTickCount() { return GetTickCount(); }

void RealLocalTime(DateTime* out) {
  SYSTEMTIME t;
  GetLocalTime(&t);
  FromSystemTime(t, out);
}

void RealUtcTime(DateTime* out) {
  SYSTEMTIME t;
  GetSystemTime(&t);
  FromSystemTime(t, out);
}

size_t RealProgramPath(char* out, size_t cap) {
  DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(cap));
  if (n >= cap) n = static_cast<DWORD>(cap - 1);  // cut: XP does not terminate it
  out[n] = '\0';
  return n;
}

}  // namespace plat::backend

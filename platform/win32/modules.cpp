// Loaded modules with LoadLibraryA; bitmap resources come from the module's RT_BITMAP resources
// (a bitmap without its file header) and are decoded into pixels.
#include "win32/windows_api.h"

#include "common/bmp_decode.h"
#include "platform/platform.h"

namespace plat {

struct Module {
  HMODULE handle;
};

Module* LoadModule(const char* path) {
  if (!path) return nullptr;
  HMODULE h = LoadLibraryA(path);
  if (!h) return nullptr;
  return new Module{h};
}

void* ModuleSymbol(Module* m, const char* name) {
  if (!m || !name) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(m->handle, name));
}

void UnloadModule(Module* m) {
  if (!m) return;
  FreeLibrary(m->handle);
  delete m;
}

bool LoadModuleBitmap(Module* m, int resource_id, Bitmap* out) {
  if (!m || !out || resource_id <= 0 || resource_id > 0xFFFF) return false;
  HRSRC info = FindResourceA(m->handle, MAKEINTRESOURCEA(resource_id), reinterpret_cast<LPCSTR>(RT_BITMAP));
  if (!info) return false;
  HGLOBAL loaded = LoadResource(m->handle, info);
  DWORD size = SizeofResource(m->handle, info);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;
  return DecodeDib(static_cast<const uint8_t*>(bytes), size, out);
}

}  // namespace plat

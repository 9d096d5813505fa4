// The private heap: a Windows heap of its own, growable, whose blocks are zero-filled (unless
// asked for unfilled) and all released by HeapDestroy.
#include "win32/windows_api.h"

#include "platform/platform.h"

namespace plat {

Heap* CreateHeap(size_t initial_bytes) { return reinterpret_cast<Heap*>(HeapCreate(0, initial_bytes, 0)); }

void* HeapAllocZero(Heap* h, size_t bytes) {
  if (!h) return nullptr;
  return HeapAlloc(reinterpret_cast<HANDLE>(h), HEAP_ZERO_MEMORY, bytes);
}

void* HeapAllocUnfilled(Heap* h, size_t bytes) {
  if (!h) return nullptr;
  return HeapAlloc(reinterpret_cast<HANDLE>(h), 0, bytes);
}

void* HeapReallocZero(Heap* h, void* p, size_t bytes) {
  if (!h) return nullptr;
  if (!p) return HeapAllocZero(h, bytes);
  return HeapReAlloc(reinterpret_cast<HANDLE>(h), HEAP_ZERO_MEMORY, p, bytes);
}

void HeapFree(Heap* h, void* p) {
  if (h && p) ::HeapFree(reinterpret_cast<HANDLE>(h), 0, p);
}

void DestroyHeap(Heap* h) {
  if (h) HeapDestroy(reinterpret_cast<HANDLE>(h));
}

}  // namespace plat

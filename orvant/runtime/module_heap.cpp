/*
 * Keeps one module-wide platform heap behind a file-level pointer and sends every allocation and
 * free through it; while no heap exists, allocations answer nullptr and frees do nothing.
 */
#include "runtime/module_heap.h"

#include "platform/platform.h"

namespace {
plat::Heap* g_heap = nullptr;
constexpr size_t kInitialHeapBytes = 4096;
}  // namespace

bool CreateModuleHeap() {
  // A second call keeps the existing heap rather than making another.
  if (g_heap == nullptr) g_heap = plat::CreateHeap(kInitialHeapBytes);
  return g_heap != nullptr;
}

void DestroyModuleHeap() {
  plat::DestroyHeap(g_heap);
  g_heap = nullptr;
}

void* ModuleAlloc(size_t bytes) {
  if (g_heap == nullptr) return nullptr;
  return plat::HeapAllocZero(g_heap, bytes);
}

void* ModuleRealloc(void* p, size_t bytes) {
  if (g_heap == nullptr) return nullptr;
  return plat::HeapReallocZero(g_heap, p, bytes);
}

void ModuleFree(void* p) {
  if (p == nullptr || g_heap == nullptr) return;
  plat::HeapFree(g_heap, p);
}

plat::Heap* ModuleHeap() { return g_heap; }

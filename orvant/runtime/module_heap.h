// The navigator's private heap: navigation records, runway and frequency arrays and the user
// table live here and are released together when the module shuts down.
//
// Every allocation is zero-filled; releasing a null pointer does nothing. Without a heap (before
// module initialisation or after shutdown) allocations answer nullptr.
//
// Threads: created and destroyed on the simulator's thread while the worker is not running; used
// by the worker only.
#pragma once

#include <cstddef>

// Module initialisation, after the renderer's reset: a growable heap of initial size 4096
// bytes. False on failure.
bool CreateModuleHeap();
// Module shutdown: releases every block at once.
void DestroyModuleHeap();

void* ModuleAlloc(size_t bytes);                 // zero-filled; nullptr on failure
void* ModuleRealloc(void* p, size_t bytes);      // grown bytes zero-filled; p may be nullptr
void ModuleFree(void* p);                        // nullptr does nothing

// Zero-filled array of n elements of T (nullptr on failure or overflow).
template <typename T>
T* ModuleAllocArray(size_t n) {
  if (n != 0 && n > static_cast<size_t>(-1) / sizeof(T)) return nullptr;
  return static_cast<T*>(ModuleAlloc(n * sizeof(T)));
}

namespace plat {
struct Heap;
}
// The heap itself, for subsystems that take a plat::Heap (nullptr when none exists).
plat::Heap* ModuleHeap();

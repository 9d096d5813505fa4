// A private growable heap: every block is linked into its heap so that DestroyHeap releases all
// of them at once. Blocks are zero-filled unless asked for unfilled. Calls are serialised, as a
// Windows heap made without HEAP_NO_SERIALIZE is.
#include <pthread.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace plat {

namespace {
struct alignas(16) BlockHeader {
  BlockHeader* prev;
  BlockHeader* next;
  size_t size;
};
}  // namespace

struct Heap {
  pthread_mutex_t mutex;
  BlockHeader* first;
};

namespace {
BlockHeader* HeaderOf(void* p) { return static_cast<BlockHeader*>(p) - 1; }

void Link(Heap* h, BlockHeader* b) {
  b->prev = nullptr;
  b->next = h->first;
  if (h->first) h->first->prev = b;
  h->first = b;
}

void Unlink(Heap* h, BlockHeader* b) {
  if (b->prev) b->prev->next = b->next; else h->first = b->next;
  if (b->next) b->next->prev = b->prev;
}
}  // namespace

Heap* CreateHeap(size_t initial_bytes) {
  auto* h = new Heap{};
  if (pthread_mutex_init(&h->mutex, nullptr) != 0) {
    delete h;
    return nullptr;
  }
  return h;
}

namespace {
void* Alloc(Heap* h, size_t bytes, bool zeroed) {
  if (!h || bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  const size_t total = sizeof(BlockHeader) + bytes;
  auto* b = static_cast<BlockHeader*>(zeroed ? std::calloc(1, total) : std::malloc(total));
  if (!b) return nullptr;
  b->size = bytes;
  pthread_mutex_lock(&h->mutex);
  Link(h, b);
  pthread_mutex_unlock(&h->mutex);
  return b + 1;
}
}  // namespace

void* HeapAllocZero(Heap* h, size_t bytes) { return Alloc(h, bytes, true); }

void* HeapAllocUnfilled(Heap* h, size_t bytes) { return Alloc(h, bytes, false); }

void* HeapReallocZero(Heap* h, void* p, size_t bytes) {
  if (!p) return HeapAllocZero(h, bytes);
  if (!h || bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  pthread_mutex_lock(&h->mutex);
  BlockHeader* old = HeaderOf(p);
  size_t old_size = old->size;
  Unlink(h, old);
  auto* b = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + bytes));
  if (!b) {
    Link(h, old);  // the old block stays valid, as HeapReAlloc leaves it
    pthread_mutex_unlock(&h->mutex);
    return nullptr;
  }
  if (bytes > old_size) std::memset(reinterpret_cast<char*>(b + 1) + old_size, 0, bytes - old_size);
  b->size = bytes;
  Link(h, b);
  pthread_mutex_unlock(&h->mutex);
  return b + 1;
}

void HeapFree(Heap* h, void* p) {
  if (!h || !p) return;
  pthread_mutex_lock(&h->mutex);
  BlockHeader* b = HeaderOf(p);
  Unlink(h, b);
  pthread_mutex_unlock(&h->mutex);
  std::free(b);
}

void DestroyHeap(Heap* h) {
  if (!h) return;
  for (BlockHeader* b = h->first; b;) {
    BlockHeader* next = b->next;
    std::free(b);
    b = next;
  }
  pthread_mutex_destroy(&h->mutex);
  delete h;
}

}  // namespace plat

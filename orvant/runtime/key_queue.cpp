/*
 * Keeps a fixed-capacity first-in, first-out queue of codes under a lock, with a semaphore
 * released once per queued code so that each WaitKeyEvent wake-up matches one code. AppendKeyEvent
 * refuses codes when the queue is full or before both the lock and the semaphore exist.
 * TakeKeyEvent removes the oldest code and shifts the rest down.
 */
#include "runtime/key_queue.h"

namespace {

struct KeyQueue {
  int32_t codes[kKeyQueueCapacity];
  int count;
};

KeyQueue g_queue;                       // guarded by g_queue_lock
plat::Lock* g_queue_lock = nullptr;
plat::Semaphore* g_queue_semaphore = nullptr;

}  // namespace

bool CreateKeySemaphore() {
  if (g_queue_semaphore == nullptr)
    g_queue_semaphore = plat::CreateSemaphore(0, kKeyQueueCapacity);
  return g_queue_semaphore != nullptr;
}

bool CreateKeyQueueLock() {
  g_queue.count = 0;
  if (g_queue_lock == nullptr) g_queue_lock = plat::CreateLock();
  return g_queue_lock != nullptr;
}

void DeleteKeyQueueLock() {
  plat::DeleteLock(g_queue_lock);
  g_queue_lock = nullptr;
  g_queue.count = 0;
}

void CloseKeySemaphore() {
  plat::CloseSemaphore(g_queue_semaphore);
  g_queue_semaphore = nullptr;
}

bool AppendKeyEvent(int32_t code) {
  if (g_queue_lock == nullptr || g_queue_semaphore == nullptr) return false;
  plat::EnterLock(g_queue_lock);
  // On a full queue the code is dropped and false is returned; the semaphore is released outside
  // the lock, and only for a code that was queued.
  bool queued = g_queue.count < kKeyQueueCapacity;
  if (queued) g_queue.codes[g_queue.count++] = code;
  plat::LeaveLock(g_queue_lock);
  if (queued) plat::ReleaseSemaphore(g_queue_semaphore);
  return queued;
}

plat::WaitResult WaitKeyEvent(uint32_t timeout_ms) {
  if (g_queue_semaphore == nullptr) return plat::WaitResult::Failed;
  return plat::WaitSemaphore(g_queue_semaphore, timeout_ms);
}

bool TakeKeyEvent(int32_t* code) {
  if (g_queue_lock == nullptr) return false;
  plat::EnterLock(g_queue_lock);
  bool taken = g_queue.count > 0;
  if (taken) {
    *code = g_queue.codes[0];
    // Each take shifts the remaining count-1 codes down by one place.
    for (int i = 1; i < g_queue.count; ++i) g_queue.codes[i - 1] = g_queue.codes[i];
    --g_queue.count;
  }
  plat::LeaveLock(g_queue_lock);
  return taken;
}

int KeyQueueCount() {
  if (g_queue_lock == nullptr) return 0;
  plat::EnterLock(g_queue_lock);
  int n = g_queue.count;
  plat::LeaveLock(g_queue_lock);
  return n;
}

// The KeyEvent queue: control codes handed from the simulator's thread (mouse handlers) to the
// worker thread. 1024 codes, oldest first, guarded by the queue lock; a counting semaphore
// (initial 0, maximum 1024) counts the queued codes.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int kKeyQueueCapacity = 1024;

// Module initialisation (the semaphore after the screen lock, then the queue lock) and shutdown
// (the lock is deleted, later the semaphore closed). Simulator's thread, worker not running. The
// creators answer false when the object cannot be made; creating empties the queue.
bool CreateKeySemaphore();
bool CreateKeyQueueLock();
void DeleteKeyQueueLock();
void CloseKeySemaphore();

// Simulator's thread (mouse handlers): appends one code under the queue lock, then releases the
// semaphore once the lock is left. A full queue drops the code and does not release the
// semaphore. Answers true when the code was queued.
bool AppendKeyEvent(int32_t code);

// Worker thread: waits at most timeout_ms for a code (plat::WaitResult of the semaphore wait).
plat::WaitResult WaitKeyEvent(uint32_t timeout_ms);
// Worker thread, after a signalled wait: removes the oldest code into *code; false when the
// queue was empty.
bool TakeKeyEvent(int32_t* code);

// Codes waiting now (under the queue lock).
int KeyQueueCount();

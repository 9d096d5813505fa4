// Forced into every GoogleTest compilation of the Windows cross build. The win32-threads
// compilers have no std::mutex or std::condition_variable, which GoogleTest's Notification (a
// helper for starting its own threads) is built on; this provides it on an atomic flag. Our
// tests never start threads through GoogleTest, so the busy wait is never exercised by them.
#pragma once
#ifdef __cplusplus
#include <atomic>

namespace testing {
namespace internal {
class Notification {
 public:
  Notification() : notified_(false) {}
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  void Notify() { notified_.store(true); }
  void WaitForNotification() {
    while (!notified_.load()) {
    }
  }

 private:
  std::atomic<bool> notified_;
};
}  // namespace internal
}  // namespace testing
#endif

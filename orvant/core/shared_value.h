// A value written by one thread and read by another without a lock: every read and write is
// one relaxed atomic access of the whole value, so a reader never sees half of a double and the
// sharing is visible to ThreadSanitizer as intended. Reads may lag by one update; no ordering
// with other values is implied.
#pragma once

#include <atomic>

template <typename T>
struct SharedValue {
  static_assert(std::atomic<T>::is_always_lock_free, "shared values must be lock-free");
  std::atomic<T> value{};

  SharedValue() = default;
  SharedValue(T v) : value(v) {}  // NOLINT: converts like the plain value it stands for
  SharedValue(const SharedValue& o) : value(o.Load()) {}
  SharedValue& operator=(const SharedValue& o) {
    Store(o.Load());
    return *this;
  }
  SharedValue& operator=(T v) {
    Store(v);
    return *this;
  }
  operator T() const { return Load(); }  // NOLINT

  T Load() const { return value.load(std::memory_order_relaxed); }
  void Store(T v) { value.store(v, std::memory_order_relaxed); }
};

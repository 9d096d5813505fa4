// The x87 unit's precision control on the calling thread.
//
// The shipped 32-bit modules compute with the x87 unit, whose precision is per thread: Windows
// starts a program at 53 bits, Direct3D leaves the thread that drives the panel at 24. Work a
// module does on the simulator's thread that must give the same results everywhere runs inside
// a ScopedFpuPrecision. x86_64 computes doubles with SSE2, so there the setting reaches only
// long double; machines without an x87 unit remember the setting and apply it nowhere.
#pragma once

namespace plat {

enum class FpuPrecision { kPrecision24, kPrecision53, kPrecision64 };

FpuPrecision CurrentFpuPrecision();
void SetFpuPrecision(FpuPrecision precision);

// Sets `wanted` for its lifetime and restores the caller's precision on leaving.
class ScopedFpuPrecision {
 public:
  explicit ScopedFpuPrecision(FpuPrecision wanted = FpuPrecision::kPrecision53);
  ~ScopedFpuPrecision();
  ScopedFpuPrecision(const ScopedFpuPrecision&) = delete;
  ScopedFpuPrecision& operator=(const ScopedFpuPrecision&) = delete;

 private:
  unsigned short saved_control_;
};

}  // namespace plat

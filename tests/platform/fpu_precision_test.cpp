// The x87 precision guard: it sets what it is asked for and gives the caller's setting back,
// nested too. In a build that computes doubles with the x87 unit (i686), a division at 24 bits
// rounds to a float's significand and the guard brings back the double result.
#include <gtest/gtest.h>

#include "platform/fpu_precision.h"

namespace {

using plat::FpuPrecision;

TEST(FpuPrecision, GuardSetsAndRestoresNested) {
  const FpuPrecision start = plat::CurrentFpuPrecision();
  plat::SetFpuPrecision(FpuPrecision::kPrecision24);
  {
    plat::ScopedFpuPrecision outer;
    EXPECT_EQ(plat::CurrentFpuPrecision(), FpuPrecision::kPrecision53);
    {
      plat::ScopedFpuPrecision inner(FpuPrecision::kPrecision64);
      EXPECT_EQ(plat::CurrentFpuPrecision(), FpuPrecision::kPrecision64);
    }
    EXPECT_EQ(plat::CurrentFpuPrecision(), FpuPrecision::kPrecision53);
  }
  EXPECT_EQ(plat::CurrentFpuPrecision(), FpuPrecision::kPrecision24);
  plat::SetFpuPrecision(start);
}

#if defined(__i386__) && !defined(__SSE2_MATH__)
double Third() {
  volatile double one = 1.0, three = 3.0;
  return one / three;
}

TEST(FpuPrecision, X87DivisionFollowsThePrecision) {
  const FpuPrecision start = plat::CurrentFpuPrecision();
  plat::SetFpuPrecision(FpuPrecision::kPrecision24);
  const double at24 = Third();
  double under_guard = 0;
  {
    plat::ScopedFpuPrecision precision;
    under_guard = Third();
  }
  plat::SetFpuPrecision(start);
  EXPECT_EQ(at24, 0.3333333432674408);            // 1/3 to 24 significant bits
  EXPECT_EQ(under_guard, 0.33333333333333331);    // 1/3 to 53 bits
}

// A Windows program starts at 53 bits; so does the i686 test program (CRT_fp8.o).
TEST(FpuPrecision, ProgramStartsAt53Bits) {
  EXPECT_EQ(plat::CurrentFpuPrecision(), FpuPrecision::kPrecision53);
}
#endif

}  // namespace

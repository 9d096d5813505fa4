// The bridge's value display painted by the stand-in at every scale the trainer offers: a
// 7-character value ("-599.32", the longest the bridge's "%4.2f" fields show for a cross-track
// under a kilometre) must fit its 57 x 16 field whole, its sign included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gauge_picture.h"
#include "orvant/runtime/nav_interface_class.h"
#include "simulator.h"
#include "variables.h"

namespace host {
namespace {

// Stands in for the navigator's interface object (same layout and virtual functions): ready,
// with a cross-track of -599.32 m.
class ReadyNavigator {
 public:
  virtual int get(unsigned index, void* out) {
    if (index > 7 || slots[index].valid == 0) return 0;
    std::memcpy(out, &slots[index].value, 8);
    return 1;
  }
  virtual int set(unsigned index, const void* in) { return index == 6 || index == 7 ? 1 : 0; }
  NavInterfaceSlot slots[8] = {};
};

constexpr uint32_t kFieldBackground = 0xD2D2D2;  // RGB(210, 210, 210)
constexpr int kFieldX = 60, kCrossTrackY = 24, kFieldW = 57, kFieldH = 16;

TEST(BridgeDisplay, SevenCharacterValueKeepsItsSignAtEveryScale) {
  for (int scale = 1; scale <= 4; ++scale) {
    StartSimulator();
    ReadyNavigator nav;
    nav.slots[kNavReadiness].valid = 1;
    nav.slots[kNavReadiness].value.integer = 1;
    nav.slots[kNavCrossTrack].valid = 1;
    nav.slots[kNavCrossTrack].value.number = -599.32;
    RegisterVarByName(&nav, TYPE_PVOID, "ORVANTINTERFACE");
    std::string error;
    ASSERT_NE(LoadGaugeModule(ORV_NAVBRIDGE_GAU, &error), nullptr) << error;
    ASSERT_NE(InstallGauge("GPS_In_Out", 0, 0, &error), nullptr) << error;
    InstalledGauge* g = InstallGauge("GPS_Test", 120 * scale, 120 * scale, &error);
    ASSERT_NE(g, nullptr) << error;
    PassTime(100, false);
    int w = 0, h = 0;
    std::vector<uint32_t> px = PaintGauge(g, &w, &h);
    auto ink = [&](int x0, int x1) {  // any pixel of the field's rows, columns x0..x1-1, not background
      for (int y = kCrossTrackY * scale; y < (kCrossTrackY + kFieldH) * scale; ++y)
        for (int x = x0; x < x1; ++x)
          if ((px[static_cast<size_t>(y) * w + x] & 0xFFFFFF) != kFieldBackground) return true;
      return false;
    };
    const int left = kFieldX * scale, cell = kFieldW * scale / 7;
    // Nothing touches the field's left edge (a cut glyph would), and the sign is in the first
    // of the seven character cells.
    EXPECT_FALSE(ink(left, left + scale)) << "scale " << scale;
    EXPECT_TRUE(ink(left, left + cell)) << "scale " << scale;
    StopSimulator();
  }
}

}  // namespace
}  // namespace host

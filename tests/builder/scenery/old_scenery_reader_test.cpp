// Old-format scenery files: VOR facilities through the frequency table.
#include <gtest/gtest.h>

#include "scenery_fixture.h"

namespace {

// Positions are 24-bit steps (about 2e-5 degrees); south and west come out negative.
TEST(OldSceneryReader, FrequencyFromTheTableIndex) {
  ReadBack r = ReadOld(OldSceneryBytes(R"(
oldbgl D.BGL version=3
oldvor index=3 class=10 dme=1 lat=55.5 lon=37.25 ident=MR name="  MOSCOW  "
oldvor index=9 class=40 lat=-33.75 lon=-70.5 ident="  " name="      "
oldvor index=9 class=60 lat=10 lon=170 ident=ABC name=PACIFIC
)"));
  EXPECT_EQ(r.counts[kVorFile], 3u);
  EXPECT_EQ(r.vor(),
            "Lon=[37.250004] Lat=[55.500001] FREQ=[108150000] TYPE=[1] ICAO_ID=[MR] REG_ID=[0] "
            "APT_ID=[0] NAME=[MOSCOW] DME=[YES]\n"
            "Lon=[-70.499997] Lat=[-33.749998] FREQ=[108450000] TYPE=[2] ICAO_ID=[0] REG_ID=[0] "
            "APT_ID=[0] NAME=[0] DME=[NO]\n"
            "Lon=[169.999995] Lat=[10.000004] FREQ=[108450000] TYPE=[3] ICAO_ID=[ABC] REG_ID=[0] "
            "APT_ID=[0] NAME=[PACIFIC] DME=[NO]\n");
}

TEST(OldSceneryReader, ClassCodeBoundaries) {
  struct Row {
    int class_code, type;
  } rows[] = {{0, 1}, {32, 1}, {33, 2}, {54, 2}, {55, 3}, {255, 3}};
  for (const Row& row : rows) {
    ReadBack r = ReadOld(OldSceneryBytes("oldbgl D.BGL\noldvor index=0 ident=X name=Y class=" +
                                         std::to_string(row.class_code) + "\n"));
    EXPECT_NE(r.vor().find("TYPE=[" + std::to_string(row.type) + "]"), std::string::npos)
        << "class " << row.class_code;
  }
}

TEST(OldSceneryReader, OnlyVorFacilitiesAndPresentFrequencies) {
  std::vector<uint8_t> bytes = OldSceneryBytes(R"(
oldbgl D.BGL
oldvor index=0 ident=AAA name=A
oldvor index=5 ident=BBB name=B
)");
  // Index 0's facility record becomes kind 5 (not a VOR); index 5's table entry is marked absent.
  ReadBack before = ReadOld(bytes);
  ASSERT_EQ(before.counts[kVorFile], 2u);
  size_t base = 168, records = base + 6 * 5 + 2 * 10;
  bytes[records] = 5;
  bytes[base + 5 * 5] = 0;
  EXPECT_EQ(ReadOld(bytes).counts[kVorFile], 0u);
}

}  // namespace

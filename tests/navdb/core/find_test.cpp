// FindByIdent's prefix search over the world-scale database, against the rule as written: read
// the kind's array from its start and take the first ident that begins with the typed text,
// compared case-sensitively. The arrays are in the loader's order, so the lookup halves; with an
// array out of that order it reads from the start and still agrees.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "navdb/database.h"
#include "navdb/find.h"
#include "navdb/index_build.h"
#include "synthetic_db.h"

namespace {

// The rule itself: -1 when no ident of the kind begins with text.
int32_t FirstByReading(WaypointKind kind, const std::string& text) {
  for (int32_t local = 0; local < KindCount(kind); ++local) {
    const char* ident = RecordAt(kind, local)->ident;
    if (text.size() <= static_cast<size_t>(kIdentSize) &&
        std::strncmp(ident, text.c_str(), text.size()) == 0) {
      return local;
    }
  }
  return -1;
}

// FindByIdent for a text that is no whole ident of the kind (the prefix step), else -2.
int32_t PrefixFound(WaypointKind kind, const std::string& text) {
  int32_t count = 0;
  const int32_t* found = FindByIdent(kind, text.c_str(), &count);
  if (found == nullptr) return -1;
  return count == 1 ? found[0] : -2;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts = {"", "X", "XA", "Q", "ZZZZZZ", "ABCDEFG", "a", "uu", "9", "0A",
                                    "K", "KX", "[", "_", "~"};
  const char alphabet[] = "ABKMUZ059";
  for (char a : std::string(alphabet)) {
    texts.push_back(std::string(1, a));
    for (char b : std::string(alphabet)) texts.push_back(std::string{a, b});
  }
  return texts;
}

class FindTest : public testing::Test {
 protected:
  void TearDown() override { UnloadDatabase(); }
  static void ExpectAgrees() {
    for (int k = 0; k < kWaypointKindCount; ++k) {
      const WaypointKind kind = static_cast<WaypointKind>(k);
      if (kind == kSupplemental) continue;  // user waypoints follow the supplementals
      for (const std::string& text : Texts()) {
        const int32_t found = PrefixFound(kind, text);
        if (found == -2) continue;  // a whole ident: its duplicate list, not the prefix step
        EXPECT_EQ(found, FirstByReading(kind, text)) << "kind " << k << " text \"" << text << "\"";
      }
    }
  }
};

TEST_F(FindTest, HalvingFindsTheFirstPrefixMatchOfTheWholeArray) {
  ASSERT_TRUE(synthetic::Build(20240611));
  ExpectAgrees();
}

TEST_F(FindTest, AnArrayOutOfIdentOrderIsReadFromItsStart) {
  ASSERT_TRUE(synthetic::Build(7, synthetic::Scale{300, 200, 200, 2000, 100}));
  // Two intersections swapped: the array is no longer in ident order.
  std::swap(g_nav_db.intersections[5], g_nav_db.intersections[1500]);
  ASSERT_TRUE(BuildIndexes());
  ExpectAgrees();
}

}  // namespace

// The completion lookup against the literal odometer, and its ordering rules.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "navdb/completion.h"
#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "odometer_reference.h"
#include "small_db.h"
#include "synthetic_db.h"

namespace {

class CompletionTest : public testing::Test {
 protected:
  void TearDown() override { UnloadDatabase(); }
  static std::string Completed(const char* text) {
    int32_t count = 0;
    PackedKey key = 0;
    const GlobalIndex* list = CompleteIdent(text, &count, &key);
    if (!list) return "-";
    const Waypoint* w = RecordAtGlobal(list[0]);
    return w ? std::string(w->ident, strnlen(w->ident, kIdentSize)) : "?";
  }
};

TEST_F(CompletionTest, ShortestCompletionWinsAndDigitsComeBeforeLetters) {
  small_db::Fill({{"AB", 1, 1, 1}}, {{"ABZ", 2, 2, 1}}, {{"ABA", 3, 3, {}, 0, ""}}, {{"AB1", 4, 4}, {"ABCDE", 5, 5}},
                 {{"Q", 6, 6}});
  ASSERT_TRUE(BuildIndexes());
  struct Row {
    const char* text;
    const char* expected;
  } rows[] = {
      {"AB", "AB"},      // exact
      {"A", "AB"},       // one added character beats two
      {"ABC", "ABCDE"},  // only a two-character extension exists
      {"Q", "Q"},        {"B", "-"}, {"ABCDF", "-"},  // five characters: exact or nothing
      {"ABCDEF", "-"},
  };
  for (const Row& r : rows) EXPECT_EQ(Completed(r.text), r.expected) << r.text;
  // Among AB1, ABA and ABZ ("AB" gone) the digit comes first.
  small_db::Fill({}, {{"ABZ", 2, 2, 1}}, {{"ABA", 3, 3, {}, 0, ""}}, {{"AB1", 4, 4}}, {});
  ASSERT_TRUE(BuildIndexes());
  EXPECT_EQ(Completed("AB"), "AB1");
}

TEST_F(CompletionTest, ExactResultListsEveryKindInMapOrder) {
  small_db::Fill({{"ABC", 1, 1, 1}}, {{"ABC", 2, 2, 1}}, {}, {{"ABC", 4, 4}}, {});
  ASSERT_TRUE(BuildIndexes());
  int32_t count = 0;
  const GlobalIndex* list = CompleteIdent("AB", &count, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::vector<GlobalIndex>(list, list + count), (std::vector<GlobalIndex>{0, 1, 2}));
}

TEST_F(CompletionTest, SkipsKeysOfIdentsOutsideTheAlphabet) {
  // "AB-" and "ABa" have keys inside the range of AB's one-character extensions but are no
  // extension from the alphabet; the odometer never tries them.
  small_db::Fill({}, {}, {}, {{"AB-", 1, 1}, {"ABQQ", 2, 2}, {"ABa", 3, 3}}, {});
  ASSERT_TRUE(BuildIndexes());
  EXPECT_EQ(Completed("AB"), "ABQQ");
  PackedKey key = 0;
  ASSERT_TRUE(odometer::Complete("AB", &key));
  EXPECT_EQ(key, PackedIdent("ABQQ"));
}

// The same answer as trying every extension, over a world-sized database with long and odd
// idents mixed in, for every one-character text and many longer ones.
TEST_F(CompletionTest, AgreesWithTheLiteralOdometer) {
  synthetic::Scale scale{6000, 1500, 2000, 20000, 3000};
  ASSERT_TRUE(synthetic::Build(7, scale));
  // Idents outside the usual alphabet and long texts whose keys wrap.
  const char* odd[] = {"AB-1", "Zz", "K0?", "QQQQQ", "9", "ZZZZZ", "00000", "A/B"};
  for (int i = 0; i < 8; ++i) small_db::SetUser(200 + i, odd[i], kSupplemental, 1, 1);
  char long_ident[kIdentSize] = {'L', 'O', 'N', 'G', 'I', 'D'};  // unterminated six-byte field
  std::memcpy(g_nav_db.users[220].ident, long_ident, kIdentSize);
  ASSERT_TRUE(BuildIndexes());

  std::vector<std::string> texts;
  const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (char c : std::string(alphabet)) texts.push_back(std::string(1, c));
  std::mt19937 rng(99);
  for (int i = 0; i < 600; ++i) {
    int len = 2 + static_cast<int>(rng() % 4);
    std::string t;
    for (int k = 0; k < len; ++k) t += alphabet[rng() % 36];
    texts.push_back(t);
  }
  // Prefixes of existing idents, so that many texts have completions.
  for (int i = 0; i < 300; ++i) {
    const PointRecord& p = g_nav_db.intersections[rng() % g_nav_db.intersection_count];
    texts.push_back(std::string(p.ident, 1 + rng() % 4));
  }
  int with_result = 0;
  for (const std::string& t : texts) {
    PackedKey expected = 0, got = 0;
    bool has = odometer::Complete(t.c_str(), &expected);
    int32_t count = 0;
    const GlobalIndex* list = CompleteIdent(t.c_str(), &count, &got);
    ASSERT_EQ(list != nullptr, has) << t;
    if (!has) continue;
    ++with_result;
    ASSERT_EQ(got, expected) << t;
    IdentList map = IdentMapFind(expected);
    ASSERT_EQ(count, map.count) << t;
    EXPECT_EQ(list[0], map.items[0]) << t;
  }
  EXPECT_GT(with_result, 300);
}

}  // namespace

// Walking cabinets: listing, extracting chosen files, skipping and stopping, and damaged or
// truncated cabinets that must fail cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../common/temp_folder.h"
#include "cabinet_fixtures.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// Builds the expected contents of the extracted scenery file: two bytes 0x01 0x02, then 150 lines
// of 24 characters each ("NDB ", five digits, " MOSCOW 123.4", CR LF). That gives 2 + 150 * 24 =
// 3602 bytes, the size the listing test expects for the first entry.
std::string ExpectedScenery() {
  std::string s = "\x01\x02";
  char line[64];
  for (int i = 0; i < 150; ++i) {
    // The %05d zero-pads i to five digits, so every line has the same length; 0 becomes "00000"
    // and 149 becomes "00149".
    std::snprintf(line, sizeof line, "NDB %05d MOSCOW 123.4\r\n", i);
    s += line;
  }
  return s;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Reads the file as raw bytes. A file that cannot be opened yields an empty string, so an absent
  // file never matches non-empty expected contents.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the callbacks saw, and what they are to answer.
struct Walk {
  fs::path folder;
  bool extract_bgl = true;  // extract names containing ".bgl" (any case), skip the others
  // The default of -1 never equals a count of names, so the walk runs to the end.
  int stop_after = -1;      // answer stop at this entry (0-based)
  std::vector<std::string> names;
  std::vector<uint32_t> sizes;
  // File names only, without folder, as passed to OnDone.
  std::vector<std::string> done;
};

// Answers each entry in three steps. Stop comes first, so the entry at index stop_after is neither
// recorded nor extracted. Otherwise the name and size are recorded, and the base name is
// lowercased and tested for ".bgl". The entry is skipped when it lacks ".bgl" or when extract_bgl
// is off. When extracted, its target path is written into the caller's buffer.
plat::CabAction OnEntry(void* ctx, const char* name, uint32_t size, char* target) {
  auto* w = static_cast<Walk*>(ctx);
  if (static_cast<int>(w->names.size()) == w->stop_after) return plat::kCabStop;
  w->names.push_back(name);
  w->sizes.push_back(size);
  std::string base = name;
  // The name is cut after its last backslash: "Scenery\APX12345.BGL" becomes "APX12345.BGL", then
  // "apx12345.bgl" once lowercased. A name with no backslash is kept whole.
  base = base.substr(base.find_last_of('\\') == std::string::npos ? 0 : base.find_last_of('\\') + 1);
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (!w->extract_bgl || base.find(".bgl") == std::string::npos) return plat::kCabSkip;
  std::string path = (w->folder / base).string();
  // The path is cut to fit kMaxPath bytes, terminator included.
  std::snprintf(target, plat::kMaxPath, "%s", path.c_str());
  return plat::kCabExtract;
}

void OnDone(void* ctx, const char* target) {
  static_cast<Walk*>(ctx)->done.push_back(fs::path(target).filename().string());
}

class CabinetTest : public ::testing::TestWithParam<bool> {  // true: the MSZIP cabinet
 protected:
  void SetUp() override {
    temp_ = std::make_unique<TempFolder>("plat_cabinet_");
    folder_ = temp_->path();
    // Each test gets its own copy of the fixture, so cutting or flipping bytes never touches the
    // shared table.
    bytes_ = GetParam()
                 ? std::vector<unsigned char>(std::begin(cabinet_fixtures::kMszipCab),
                                              std::end(cabinet_fixtures::kMszipCab))
                 : std::vector<unsigned char>(std::begin(cabinet_fixtures::kStoredCab),
                                              std::end(cabinet_fixtures::kStoredCab));
  }
  void TearDown() override { temp_.reset(); }

  // Every call writes the same disc.cab and truncates it, so each case in a loop replaces the
  // previous cabinet.
  std::string WriteCab(const std::vector<unsigned char>& bytes) {
    fs::path p = folder_ / "disc.cab";
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  // The extraction folder is set before walking, so OnEntry builds its targets inside the
  // temporary folder.
  bool Run(const std::string& cab, Walk* w) {
    w->folder = folder_;
    return plat::IterateCabinet(cab.c_str(), OnEntry, OnDone, w);
  }

  std::unique_ptr<TempFolder> temp_;
  fs::path folder_;
  std::vector<unsigned char> bytes_;
};

TEST_P(CabinetTest, ListsEveryFileAndExtractsOnlyTheChosenOnes) {
  Walk w;
  ASSERT_TRUE(Run(WriteCab(bytes_), &w));
  EXPECT_EQ(w.names, (std::vector<std::string>{"Scenery\\APX12345.BGL", "readme.txt",
                                               "Scenery\\OLD.BGL"}));
  // Expected sizes: 3602 comes from ExpectedScenery, and 23 is the two bytes 0x03 0x00 plus the 21
  // characters of "old-vor-file-contents".
  EXPECT_EQ(w.sizes, (std::vector<uint32_t>{3602, 15, 23}));
  EXPECT_EQ(w.done, (std::vector<std::string>{"apx12345.bgl", "old.bgl"}));
  EXPECT_EQ(ReadAll(folder_ / "apx12345.bgl"), ExpectedScenery());
  // The explicit length of 23 is needed because of the embedded NUL. Without it the string would
  // stop after one byte.
  EXPECT_EQ(ReadAll(folder_ / "old.bgl"), std::string("\x03\x00old-vor-file-contents", 23));
  EXPECT_FALSE(fs::exists(folder_ / "readme.txt"));
}

TEST_P(CabinetTest, StopEndsTheWalkWithoutFailing) {
  Walk w;
  // The first entry is extracted; the second is answered with stop. The walk therefore still
  // returns true but never reaches OLD.BGL.
  w.stop_after = 1;
  EXPECT_TRUE(Run(WriteCab(bytes_), &w));
  EXPECT_EQ(w.names.size(), 1u);
  EXPECT_EQ(w.done, std::vector<std::string>{"apx12345.bgl"});
  EXPECT_FALSE(fs::exists(folder_ / "old.bgl"));
}

TEST_P(CabinetTest, TruncatedOrDamagedCabinetFailsAndLeavesNoPartialFile) {
  struct Case {
    const char* what;
    size_t keep;          // bytes kept from the start (0: all)
    size_t flip;          // byte inverted (0: none)
  };
  // A value of 0 means "none" in both fields, so byte 0 can never be the one flipped. The cut
  // points are 30 bytes, 100 bytes and three quarters of the cabinet; the damaged case flips the
  // middle byte.
  const Case cases[] = {
      {"header only", 30, 0},
      {"cut in the file table", 100, 0},
      {"cut in the data", bytes_.size() * 3 / 4, 0},
      {"data damaged", 0, bytes_.size() / 2},
  };
  for (const Case& k : cases) {
    // Each case starts from a fresh copy, so damage from one case does not add to the next.
    std::vector<unsigned char> b = bytes_;
    if (k.keep) b.resize(k.keep);
    if (k.flip) b[k.flip] ^= 0x5A;
    Walk w;
    EXPECT_FALSE(Run(WriteCab(b), &w)) << k.what;
    EXPECT_FALSE(fs::exists(folder_ / "apx12345.bgl")) << k.what;
  }
}

TEST_P(CabinetTest, MissingOrEmptyCabinetFails) {
  Walk w;
  // An absent path, a zero-byte file and a null path must all fail before any entry is reported.
  EXPECT_FALSE(Run((folder_ / "absent.cab").string(), &w));
  EXPECT_FALSE(Run(WriteCab({}), &w));
  EXPECT_TRUE(w.names.empty());
  EXPECT_FALSE(plat::IterateCabinet(nullptr, OnEntry, OnDone, &w));
}

// Bool() runs every test once per cabinet, under the names Stored and Mszip.
INSTANTIATE_TEST_SUITE_P(StoredAndMszip, CabinetTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "Mszip" : "Stored";
                         });

}  // namespace

// Scenery files read from disk by their format: small files in one read, files past the first
// read's 64 KB to their end, a scratch buffer reused from a larger file to a smaller one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "builder/scenery_file.h"
#include "scenery_fixture.h"
#include "../../common/temp_folder.h"

namespace {

// What the file at path gives through the database build's reader.
ReadBack ReadFromDisk(const std::string& path, std::vector<uint8_t>* buffer, int* format) {
  ReadBack back;
  SceneryOutput out{};
  for (int i = 0; i < kDatabaseFileCount; ++i) out.files[i] = StringSink(&back.files[i]);
  *format = ReadSceneryFileByFormat(path.c_str(), false, &out, buffer);
  for (int i = 0; i < kDatabaseFileCount; ++i) back.counts[i] = out.counts[i];
  return back;
}

std::string Write(const TempFolder& folder, const char* name, const std::vector<uint8_t>& bytes) {
  std::string path = (folder.path() / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(SceneryFile, LargeAndSmallFilesAreReadWhole) {
  // 4 000 waypoints ("AAA", "AAB", ...): well past the first read of 64 KB.
  std::string description = "bgl BIG.BGL\n";
  constexpr int kWaypoints = 4000;
  for (int i = 0; i < kWaypoints; ++i) {
    std::string ident = {char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
    description += "waypoint ident=" + ident + " lat=" + std::to_string(40 + i % 10) +
                   " lon=" + std::to_string(i % 100) + " region=ED\n";
  }
  const std::vector<uint8_t> big = SceneryBytes(description);
  ASSERT_GT(big.size(), 64u * 1024 + 4096);
  const std::vector<uint8_t> small = SceneryBytes(R"(
bgl SMALL.BGL
waypoint ident=GEKLA lat=55.5 lon=37.5 region=UU
)");
  TempFolder folder;
  std::vector<uint8_t> buffer;
  int format = kSceneryOther;
  ReadBack from_disk = ReadFromDisk(Write(folder, "BIG.BGL", big), &buffer, &format);
  EXPECT_EQ(format, kSceneryCurrent);
  EXPECT_EQ(from_disk.counts[kIntersectionFile], static_cast<uint32_t>(kWaypoints));
  EXPECT_EQ(from_disk.wpt(), ReadCurrent(big).wpt());
  EXPECT_NE(from_disk.wpt().find("ICAO_ID=[FXV]"), std::string::npos);  // the last one

  // The buffer now holds the large file; the small file is its own bytes only.
  from_disk = ReadFromDisk(Write(folder, "SMALL.BGL", small), &buffer, &format);
  EXPECT_EQ(format, kSceneryCurrent);
  EXPECT_EQ(from_disk.counts[kIntersectionFile], 1u);
  EXPECT_EQ(from_disk.wpt(), ReadCurrent(small).wpt());

  // Too short to say a format, another format, no file: nothing read.
  for (auto [name, bytes] : {std::pair<const char*, std::vector<uint8_t>>{"ONE.BGL", {0x01}},
                             {"TXT.BGL", {'h', 'e', 'l', 'l', 'o'}}}) {
    from_disk = ReadFromDisk(Write(folder, name, bytes), &buffer, &format);
    EXPECT_EQ(format, kSceneryOther) << name;
    EXPECT_TRUE(from_disk.wpt().empty()) << name;
  }
  ReadFromDisk((folder.path() / "NONE.BGL").string(), &buffer, &format);
  EXPECT_EQ(format, kSceneryOther);
}

}  // namespace

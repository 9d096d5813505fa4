// Damaged scenery files: truncated at every byte, zero-length, counts and sizes larger than the
// file, tables that point into themselves. The readers must end, stay inside the bytes (the
// fixture hands them buffers of exactly the file's size, so the address sanitizer sees any read
// past the end) and keep only whole records.
#include <gtest/gtest.h>

#include <cstring>

#include "scenery_fixture.h"

namespace {

const char* kSmallFile = R"(
bgl T.BGL
airport ident=UUEE lat=55.5 lon=37.25 name=SHEREMETYEVO city=MOSCOW country=RUSSIA
runway surface=4 pn=7 sn=25 len=3550 wid=60 hdg=73.5
com type=8 freq=118100000
vor ident=SHR lat=55.75 lon=37.5 freq=114600000 region=UU name=SHEREMETYEVO
ndb ident=MO lat=55.25 lon=37.125 freq=368000 region=UU name=MOSCOW
marker ident=OM type=2 lat=55.125 lon=37.75 region=UU
waypoint ident=GEKLA lat=55.5 lon=37.5 region=UU
)";

const char* kSmallOldFile = R"(
oldbgl D.BGL
oldvor index=3 lat=55.5 lon=37.25 ident=MR name=MOSCOW
oldvor index=7 lat=55.5 lon=37.25 ident=NR name=NORTH
)";

void Put32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Every line is a whole record line: it ends with the closing bracket of its last field.
void ExpectWholeLines(const ReadBack& r, const std::string& where) {
  for (int f = 0; f < kDatabaseFileCount; ++f) {
    for (const std::string& line : Lines(r.files[f])) {
      size_t end = line.find_last_not_of(' ');
      ASSERT_TRUE(end != std::string::npos && line[end] == ']') << where << ": " << line;
    }
  }
}

TEST(DamagedScenery, TruncatedAtEveryByte) {
  std::vector<uint8_t> full = SceneryBytes(kSmallFile);
  ReadBack whole = ReadCurrent(full);
  ASSERT_EQ(whole.counts[kAirportFile] + whole.counts[kVorFile] + whole.counts[kNdbFile] +
                whole.counts[kIntersectionFile],
            5u);
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + n);
    ReadBack r = ReadCurrent(cut);
    ExpectWholeLines(r, "cut at " + std::to_string(n));
    for (int f = 0; f < kDatabaseFileCount; ++f) ASSERT_LE(r.counts[f], whole.counts[f]) << n;
  }
}

TEST(DamagedScenery, OldFileTruncatedAtEveryByte) {
  std::vector<uint8_t> full = OldSceneryBytes(kSmallOldFile);
  ASSERT_EQ(ReadOld(full).counts[kVorFile], 2u);
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + n);
    ReadBack r = ReadOld(cut);
    ExpectWholeLines(r, "cut at " + std::to_string(n));
    ASSERT_LE(r.counts[kVorFile], 2u);
  }
}

TEST(DamagedScenery, EmptyAndTinyFiles) {
  for (size_t n : {0, 1, 2, 23, 24}) {
    std::vector<uint8_t> bytes(n, 0);
    if (n >= 2) bytes[0] = 1, bytes[1] = 2;
    ReadBack r = ReadCurrent(bytes);
    ReadBack o = ReadOld(bytes);
    for (int f = 0; f < kDatabaseFileCount; ++f) EXPECT_EQ(r.counts[f] + o.counts[f], 0u) << n;
  }
}

// Layout of the writer's files: header 56 bytes, section table of 20-byte entries, then one
// 16-byte subsection entry per section, then the data.
TEST(DamagedScenery, OversizedCountsAndSizes) {
  std::vector<uint8_t> good = SceneryBytes(kSmallFile);
  const size_t sections = 56, sub0 = 56 + 20 * 6;
  struct Row {
    const char* what;
    size_t at;
    uint32_t value;
  } rows[] = {
      {"section count", 20, 0xFFFFFFFF},
      {"section table offset", 4, 0xFFFFFFF0},
      {"subsection count", sections + 8, 0xFFFFFFFF},
      {"subsection table offset", sections + 12, 0xFFFFFFF0},
      {"subsection data offset", sub0 + 8, 0xFFFFFFF0},
      {"subsection data size", sub0 + 12, 0xFFFFFFFF},
      {"record size", 0, 0xFFFFFFFF},  // patched below: the first record of the first data
      {"record size zero", 0, 0},
  };
  uint32_t data0 = good[sub0 + 8] | good[sub0 + 9] << 8 | good[sub0 + 10] << 16 | good[sub0 + 11] << 24;
  for (Row row : rows) {
    if (row.at == 0) row.at = data0 + 2;
    std::vector<uint8_t> bad = good;
    Put32(&bad, row.at, row.value);
    ReadBack r = ReadCurrent(bad);
    ExpectWholeLines(r, row.what);
  }
}

TEST(DamagedScenery, TablesPointingIntoThemselves) {
  std::vector<uint8_t> good = SceneryBytes(kSmallFile);
  const size_t sections = 56;
  // Every section claims a huge number of subsections whose table is the section table itself,
  // and whose data is the whole file: the walk must still end, with bounded output.
  std::vector<uint8_t> bad = good;
  for (size_t s = 0; s < 6; ++s) {
    Put32(&bad, sections + 20 * s + 8, 100000);
    Put32(&bad, sections + 20 * s + 12, 0);
  }
  ReadBack r = ReadCurrent(bad);
  size_t total = 0;
  for (int f = 0; f < kDatabaseFileCount; ++f) total += r.files[f].size();
  EXPECT_LT(total, 64u * bad.size());
}

TEST(DamagedScenery, OldFileListsThatLoop) {
  std::vector<uint8_t> bytes = OldSceneryBytes(kSmallOldFile);
  // Frequency table at 168: five-byte entries for indexes 3..7; all present, all pointing to the
  // table itself, which reads as a list of nine-byte entries whose "records" lie anywhere.
  uint32_t hi = 60000;
  bytes[24] = hi & 0xFF;
  bytes[25] = hi >> 8;
  for (size_t k = 0; k < 5; ++k) {
    bytes[168 + 5 * k] = 1;
    Put32(&bytes, 168 + 5 * k + 1, 0);
  }
  ReadBack r = ReadOld(bytes);
  EXPECT_LT(r.counts[kVorFile], bytes.size());
}

TEST(DamagedScenery, EveryByteFlipped) {
  for (bool old : {false, true}) {
    std::vector<uint8_t> good = old ? OldSceneryBytes(kSmallOldFile) : SceneryBytes(kSmallFile);
    for (size_t at = 0; at < good.size(); ++at) {
      for (uint8_t mask : {0x01, 0x80, 0xFF}) {
        std::vector<uint8_t> bad = good;
        bad[at] ^= mask;
        ReadBack r = old ? ReadOld(bad) : ReadCurrent(bad);
        ExpectWholeLines(r, "byte " + std::to_string(at));
      }
    }
  }
}

}  // namespace

// The one-walk readers of record lines in their usual form (usual_lines.h) and of plain numbers
// (plain_numbers.h) against the general readers they stand in for: over every line and every
// number of a generated world, over every cut of a sample of its lines, and over a table of
// numbers in unusual forms. A usual reader may decline any line, but what it reads must be what
// the general reader reads, byte for byte.
//
// ORV_USUAL_LINES_FOLDER, when set, names a database folder (holding the five files) checked
// in place of the small generated world, e.g. the load benchmark's world-scale files.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../../common/temp_folder.h"
#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/field_reader.h"
#include "navdb/plain_numbers.h"
#include "navdb/record_lines.h"
#include "navdb/text_lines.h"
#include "navdb/usual_lines.h"
#include "world_data.h"

namespace {

std::string DatabaseFolder() {
  static const std::string folder = [] {
    if (const char* given = std::getenv("ORV_USUAL_LINES_FOLDER")) return std::string(given);
    static TempFolder temp("orv_usual_lines_");
    std::string error;
    EXPECT_TRUE(WriteWorld(temp.str(), 20240611, 0.02, &error)) << error;
    return temp.str() + "/QXD_ORVANT";
  }();
  return folder;
}

std::vector<char> FileBytesOf(const char* name) {
  std::ifstream in(DatabaseFolder() + "/" + name, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The record lines of a file (the trailer left out), as views into its bytes.
std::vector<std::string_view> RecordLines(const std::vector<char>& bytes) {
  std::vector<std::string_view> lines;
  LineCursor cursor = LinesOf(bytes.data(), bytes.size());
  std::string_view line;
  while (NextLine(&cursor, &line)) lines.push_back(line);
  if (!lines.empty()) lines.pop_back();
  return lines;
}

template <typename Record>
using UsualReader = bool (*)(const char*, const char*, Record*, UsualLine*);
template <typename Record>
using GeneralReader = bool (*)(std::string_view, Record*);

// A line read both ways into zero-filled records: when the usual reader reads it, the general
// reader must keep the same record, byte for byte, and the line must end where NextLine ends it.
// Answers whether the usual reader read it.
template <typename Record>
bool SameAsGeneral(std::string_view line, const char* limit, UsualReader<Record> usual,
                   GeneralReader<Record> general) {
  Record a, b;
  std::memset(&a, 0, sizeof a);
  std::memset(&b, 0, sizeof b);
  UsualLine extent{};
  if (!usual(line.data(), limit, &a, &extent)) return false;
  EXPECT_TRUE(general(line, &b)) << line;
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << line;
  EXPECT_EQ(extent.end, line.data() + line.size()) << line;
  return true;
}

template <typename Record>
void CheckFile(const char* name, UsualReader<Record> usual, GeneralReader<Record> general) {
  SCOPED_TRACE(name);
  const std::vector<char> bytes = FileBytesOf(name);
  const std::vector<std::string_view> lines = RecordLines(bytes);
  ASSERT_FALSE(lines.empty());
  size_t read = 0;
  const char* const limit = bytes.data() + bytes.size();
  for (std::string_view line : lines) read += SameAsGeneral(line, limit, usual, general);
  // The builder writes every line in its usual form.
  EXPECT_EQ(read, lines.size());

  // Every cut of the first lines, at the end of the bytes and followed by a line break: read
  // or declined, never read otherwise than the general way.
  for (size_t i = 0; i < lines.size() && i < 40; ++i) {
    for (size_t cut = 0; cut <= lines[i].size(); ++cut) {
      for (const char* end : {"", "\n", "\r\n", "\r", " \t\r\n", "]\r\n"}) {
        const std::string text = std::string(lines[i].substr(0, cut)) + end;
        LineCursor cursor = LinesOf(text.data(), text.size());
        std::string_view line;
        if (NextLine(&cursor, &line)) {
          SameAsGeneral(line, text.data() + text.size(), usual, general);
        }
      }
    }
  }
}

TEST(UsualLines, OneLineRecordsReadAsTheGeneralReaderReadsThem) {
  CheckFile<NdbRecord>("QXD_NDB.DAT", ReadUsualNdbLine, ParseNdbLine);
  CheckFile<VorRecord>("QXD_VOR.DAT", ReadUsualVorLine, ParseVorLine);
  CheckFile<PointRecord>("QXD_WPT.DAT", ReadUsualIntersectionLine, ParseIntersectionLine);
  CheckFile<PointRecord>("QXD_SUP.DAT", ReadUsualSupplementalLine, ParseSupplementalLine);
}

// An airport's second line both ways: the same counts, runways and COMs, the rest of the record
// the same byte for byte.
bool SameDetailsAsGeneral(std::string_view line, const char* limit) {
  AirportRecord a, b;
  std::memset(&a, 0, sizeof a);
  std::memset(&b, 0, sizeof b);
  UsualLine extent{};
  const UsualDetails usual =
      ReadUsualAirportDetails(line.data(), limit, kAirportLineMax, &a, &extent);
  EXPECT_NE(usual, kUsualDetailsOutOfMemory);
  if (usual != kUsualDetailsRead) return false;
  EXPECT_EQ(ParseAirportDetails(line, &b, kRunwayGeometryOnFirstUse), 1) << line;
  EXPECT_EQ(extent.end, line.data() + line.size()) << line;
  EXPECT_EQ(a.runway_count, b.runway_count) << line;
  EXPECT_EQ(a.com_count, b.com_count) << line;
  if (a.runway_count == b.runway_count && a.runway_count > 0) {
    EXPECT_EQ(std::memcmp(a.runways, b.runways, sizeof(RunwayRecord) * a.runway_count), 0) << line;
  }
  if (a.com_count == b.com_count && a.com_count > 0) {
    EXPECT_EQ(std::memcmp(a.coms, b.coms, sizeof(ComRecord) * a.com_count), 0) << line;
  }
  FreeAirportDetails(&a);
  FreeAirportDetails(&b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << line;
  return true;
}

TEST(UsualLines, AirportsReadAsTheGeneralReaderReadsThem) {
  const std::vector<char> bytes = FileBytesOf("QXD_APT.DAT");
  const std::vector<std::string_view> lines = RecordLines(bytes);
  ASSERT_GE(lines.size(), 2u);
  const char* const limit = bytes.data() + bytes.size();
  size_t headers = 0, details = 0;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    headers += SameAsGeneral<AirportRecord>(lines[i], limit, ReadUsualAirportHeader,
                                            ParseAirportHeader);
    details += SameDetailsAsGeneral(lines[i + 1], limit);
  }
  EXPECT_EQ(headers, lines.size() / 2);
  // All but the few airports with a runway the load drops (a centre beyond 180 degrees, which
  // the world carries near the date line): those go the general way.
  EXPECT_GE(details * 100, lines.size() / 2 * 99);

  for (size_t i = 0; i + 1 < lines.size() && i < 20; i += 2) {
    for (size_t cut = 0; cut <= lines[i + 1].size(); ++cut) {
      const std::string text = std::string(lines[i + 1].substr(0, cut));
      SameDetailsAsGeneral(text, text.data() + text.size());
      const std::string header = std::string(lines[i].substr(0, cut)) + "\r\n";
      SameAsGeneral<AirportRecord>(std::string_view(header.data(), header.size() - 2),
                                   header.data() + header.size(), ReadUsualAirportHeader,
                                   ParseAirportHeader);
    }
  }
  // Items out of their usual order or count, and forms the usual reader leaves to the general one.
  const std::string runway =
      "SRF={HRD} rLat={55.000000} rLon={37.000000} PN={9} PD={1} SN={27} SD={2} "
      "LEN={3000.000000} WID={45.000000} HDG={90.000000} PF={0} LF={0}";
  for (const std::string& line : std::vector<std::string>{
           "RNW1=[" + runway + "] RNW2=[" + runway +
               "] COM1=[TYPE={1} FREQ={118100000}] RNWS=[2] COMS=[1]",
        "RNW2=[" + runway + "] RNW1=[" + runway + "] RNWS=[2] COMS=[0]",
        "RNW1=[" + runway + "] RNWS=[2] COMS=[0]",
        "COM1=[TYPE={1} FREQ={118100000}] RNW1=[" + runway + "] RNWS=[1] COMS=[1]",
        "RNW1=[" + runway + " X={1}] RNWS=[1] COMS=[0]", "RNWS=[0] COMS=[0]",
        "RNWS=[0] COMS=[0] ", "RNWS=[ 0] COMS=[0]", "RNWS=[0] COMS=[0]x",
        "RNW01=[" + runway + "] RNWS=[1] COMS=[0]",
        "RNW1=[" + runway.substr(0, 40) + "{1e1}" + runway.substr(40) + "] RNWS=[1] COMS=[0]"}) {
    SameDetailsAsGeneral(line, line.data() + line.size());
  }
}

// Every value of the files between its delimiters: where a plain reader reads it, it reads what
// the general conversion reads, to the bit.
TEST(UsualLines, PlainNumbersOfTheFilesMatchTheGeneralConversion) {
  size_t decimals = 0, integers = 0;
  for (const char* name :
       {"QXD_NDB.DAT", "QXD_VOR.DAT", "QXD_APT.DAT", "QXD_WPT.DAT", "QXD_SUP.DAT"}) {
    const std::vector<char> bytes = FileBytesOf(name);
    const char* const limit = bytes.data() + bytes.size();
    for (const char* p = bytes.data(); p < limit; ++p) {
      if (*p != '[' && *p != '{') continue;
      const char close = *p == '[' ? ']' : '}';
      const char* start = p + 1;
      const char* end = start;
      while (end < limit && *end != close && *end != '\n' && *end != '[' && *end != '{') ++end;
      if (end == limit || *end != close) continue;
      const std::string_view value(start, static_cast<size_t>(end - start));
      double d = 0;
      if (ScanPlainDecimal(start, limit, close, &d) != nullptr) {
        const double general = FieldDouble(value);
        ASSERT_EQ(std::memcmp(&d, &general, sizeof d), 0) << value;
        ++decimals;
      }
      int32_t n = 0;
      if (ScanPlainInt(start, limit, close, &n) != nullptr) {
        ASSERT_EQ(n, FieldInt(value)) << value;
        ++integers;
      }
    }
  }
  EXPECT_GT(decimals, 0u);
  EXPECT_GT(integers, 0u);
}

TEST(UsualLines, PlainNumbersInUnusualFormsAreReadAlikeOrLeftToTheGeneralConversion) {
  // Where double arithmetic is carried out wider (x87), every decimal goes the general way.
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  constexpr bool kPlainDecimals = true;
#else
  constexpr bool kPlainDecimals = false;
#endif
  struct Row {
    const char* text;
    bool decimal, integer;  // read by the plain readers
  };
  const Row rows[] = {
      {"0", true, true},          {"-0", true, true},
      {"-0.000000", true, false}, {"37.617300", true, false},
      {"-179.999999", true, false}, {"5.", true, false},
      {".5", true, false},        {"-.5", true, false},
      {"1234567.1234567", true, false}, {"12345678.1", true, false},
      {"0.12345678", true, false}, {"999999999", true, true},
      {"1000000000", true, false}, {"-999999999", true, true},
      {"0000000001", true, false}, {"01074000", true, true},
      {"9007199254740992", true, false}, {"9007199254740993", false, false},
      {"12345678901234567890", false, false}, {"1e5", false, false},
      {"1.5E-3", false, false},   {" 5", false, false},
      {"+5", false, false},       {"-", false, false},
      {"", false, false},         {".", false, false},
      {"--5", false, false},      {"5x", false, false},
      {"inf", false, false},      {"0x10", false, false},
  };
  for (const Row& r : rows) {
    for (size_t room : {0, 32}) {  // right at the end of the bytes, and with room after
      const std::string text = std::string(r.text) + "]" + std::string(room, '7');
      const char* const limit = text.data() + text.size();
      SCOPED_TRACE(std::string(r.text) + (room ? " with room" : " at the end"));
      double d = 0;
      const char* after = ScanPlainDecimal(text.data(), limit, ']', &d);
      EXPECT_EQ(after != nullptr, r.decimal && kPlainDecimals);
      if (after != nullptr) {
        const double general = FieldDouble(r.text);
        EXPECT_EQ(std::memcmp(&d, &general, sizeof d), 0);
        EXPECT_EQ(after, text.data() + std::strlen(r.text) + 1);
      }
      int32_t n = 0;
      after = ScanPlainInt(text.data(), limit, ']', &n);
      EXPECT_EQ(after != nullptr, r.integer);
      if (after != nullptr) {
        EXPECT_EQ(n, FieldInt(r.text));
      }
    }
  }
}

}  // namespace

// Real third-party scenery files: waypoint files checked against the XML sources they were
// compiled from, and test airports of a later layout that must be read safely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "scenery_fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRealData = ORV_REALDATA_DIR;

std::vector<uint8_t> FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string FileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value of attribute name="..." inside an element's text.
std::string Attribute(const std::string& element, const std::string& name) {
  size_t at = element.find(name + "=\"");
  if (at == std::string::npos) return std::string();
  at += name.size() + 2;
  return element.substr(at, element.find('"', at) - at);
}

// A field value from a database line.
std::string Field(const std::string& line, const std::string& key) {
  std::string pattern = key + "=[";
  size_t at = line.rfind(pattern, 0) == 0 ? 0 : line.find(" " + pattern);
  if (at == std::string::npos) return "<missing>";
  at += (at == 0 && line.rfind(pattern, 0) == 0 ? 0 : 1) + pattern.size();
  return line.substr(at, line.find(']', at) - at);
}

struct SourcePoint {
  std::string region;
  double lat, lon;
};

TEST(RealScenery, WaypointFilesMatchTheirSources) {
  fs::path dir = kRealData / "bgl" / "waypoints";
  if (!fs::exists(dir)) GTEST_SKIP() << "real scenery files not found at " << dir;
  std::map<std::string, SourcePoint> source;
  for (const auto& entry : fs::directory_iterator(dir / "src")) {
    std::string xml = FileText(entry.path());
    for (size_t at = xml.find("<Waypoint"); at != std::string::npos; at = xml.find("<Waypoint", at + 1)) {
      std::string element = xml.substr(at, xml.find('>', at) - at);
      std::string ident = Attribute(element, "waypointIdent");
      ASSERT_FALSE(ident.empty());
      source[ident] = SourcePoint{Attribute(element, "waypointRegion"),
                                  std::strtod(Attribute(element, "lat").c_str(), nullptr),
                                  std::strtod(Attribute(element, "lon").c_str(), nullptr)};
    }
  }
  ASSERT_EQ(source.size(), 64u);

  std::map<std::string, std::string> read;  // ident -> line
  uint32_t count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_directory()) continue;
    ReadBack r = ReadCurrent(FileBytes(entry.path()));
    EXPECT_EQ(r.counts[kSupplementalFile] + r.counts[kAirportFile] + r.counts[kVorFile] +
                  r.counts[kNdbFile], 0u) << entry.path();
    count += r.counts[kIntersectionFile];
    for (const std::string& line : Lines(r.wpt())) read[Field(line, "ICAO_ID")] = line;
  }
  EXPECT_EQ(count, 64u);
  ASSERT_EQ(read.size(), 64u);
  for (const auto& [ident, src] : source) {
    auto it = read.find(ident);
    ASSERT_NE(it, read.end()) << ident;
    const std::string& line = it->second;
    EXPECT_EQ(Field(line, "REG_ID"), src.region) << line;
    EXPECT_EQ(Field(line, "TYPE"), "1") << line;
    EXPECT_EQ(Field(line, "ROUTES"), "0") << line;
    EXPECT_EQ(Field(line, "SUB_TYPE"), "WPT") << line;
    // Six decimals printed; the files keep about 0.5e-6 degrees.
    EXPECT_NEAR(std::strtod(Field(line, "Lat").c_str(), nullptr), src.lat, 1.5e-6) << line;
    EXPECT_NEAR(std::strtod(Field(line, "Lon").c_str(), nullptr), src.lon, 1.5e-6) << line;
  }
  ASSERT_TRUE(read.count("VCVA"));
  EXPECT_EQ(Field(read["VCVA"], "Lat"), "49.930000");
  EXPECT_EQ(Field(read["VCVA"], "Lon"), "15.233528");
}

TEST(RealScenery, LaterLayoutTestAirportsReadSafely) {
  fs::path dir = kRealData / "bgl" / "testairport";
  if (!fs::exists(dir)) GTEST_SKIP() << "real scenery files not found at " << dir;
  for (const char* name : {"KTST_TestAirport_v5.BGL", "KTST_TestAirport_v6.bgl"}) {
    std::vector<uint8_t> bytes = FileBytes(dir / name);
    ASSERT_GE(bytes.size(), 2u) << name;
    ASSERT_EQ(bytes[0] | bytes[1] << 8, 513) << name;
    ReadBack r = ReadCurrent(bytes);  // exact-size buffer: any read outside it is caught
    // The airport record has a newer layout, but its position, ident and variation sit where
    // the reader looks; its names come from the name list (whose own size field is 0).
    ASSERT_EQ(r.counts[kAirportFile], 1u) << name;
    std::vector<std::string> apt = Lines(r.apt());
    ASSERT_EQ(apt.size(), 2u);
    EXPECT_EQ(Field(apt[0], "ICAO_ID"), "KTST");
    EXPECT_EQ(Field(apt[0], "NAME"), "Testfield Regional");
    EXPECT_EQ(Field(apt[0], "CITY"), "Testfield");
    EXPECT_EQ(Field(apt[0], "COUNTRY"), "United States");
    EXPECT_NEAR(std::strtod(Field(apt[0], "Lat").c_str(), nullptr), 41.3519, 1e-3);
    EXPECT_NEAR(std::strtod(Field(apt[0], "Lon").c_str(), nullptr), -89.1531, 1e-3);
    // The only record of the VOR section is an ILS (type 4): no VOR line.
    EXPECT_EQ(r.counts[kVorFile], 0u) << name;
    EXPECT_TRUE(r.vor().empty()) << name;
    for (int f = 0; f < kDatabaseFileCount; ++f) {
      for (const std::string& line : Lines(r.files[f])) {
        size_t end = line.find_last_not_of(' ');
        EXPECT_TRUE(end != std::string::npos && line[end] == ']') << name << ": " << line;
      }
    }
  }
}

}  // namespace

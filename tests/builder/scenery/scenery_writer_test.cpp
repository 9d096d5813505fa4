// The scenery writer's outputs beyond single scenery files: description errors, cabinets walked
// by the platform layer, the library list, the variation grid and the generated demo world.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <set>

#include "../../common/temp_folder.h"
#include "bgl_encode.h"
#include "builder/old_scenery_reader.h"
#include "builder/scenery_reader.h"
#include "description.h"
#include "platform/platform.h"
#include "scenery_fixture.h"
#include "world_files.h"
#include "world_generators.h"

namespace fs = std::filesystem;

namespace {


TEST(SceneryWriter, DescriptionErrorsNameTheLine) {
  SceneryWorld w;
  std::string error;
  EXPECT_FALSE(ParseDescription("bgl A.BGL\nrunway len=3\n", &w, &error));
  EXPECT_EQ(error, "line 2: runway without an airport");
  EXPECT_FALSE(ParseDescription("# comment\nfrobnicate\n", &w, &error));
  EXPECT_EQ(error, "line 2: unknown keyword 'frobnicate'");
}

TEST(SceneryWriter, MagdecGridLayout) {
  // One variation of -14.5 degrees is encoded, and the file's exact size and one of its cells are
  // checked.
  std::vector<uint8_t> uniform = EncodeMagdec(MagdecDesc{"m.bgl", -14.5, false});
  ASSERT_EQ(uniform.size(), 130468u);
  // Reads a little-endian signed 16-bit cell. One unit is 360/65536 degrees, about 0.0055, so
  // -14.5 degrees is stored near -2640, and the 0.006 tolerance allows one unit of rounding.
  int16_t v = static_cast<int16_t>(uniform[136] | uniform[137] << 8);
  EXPECT_NEAR(v * 360.0 / 65536.0, -14.5, 0.006);
  // The model grid looks like the real one: west variation on the American east coast, east on
  // the west coast, a few degrees east around Moscow.
  EXPECT_LT(ModelVariation(289, 42), -5);
  EXPECT_GT(ModelVariation(238, 47), 5);
  EXPECT_GT(ModelVariation(37, 55), 0);
  EXPECT_LT(ModelVariation(37, 55), 20);
}

// Walk state shared with both callbacks through the void* context. root is where entries are
// extracted, names collects every entry name seen whether it is extracted or not, and out adds up
// what the readers find across all entries.
struct CabWalk {
  std::string root;
  std::set<std::string> names;
  int vors = 0, airports = 0;
  SceneryOutput out{};
};

// Records each entry name, then extracts only names containing ".BGL" (case-sensitive), always to
// the same extracted.bgl under root. Anything else, such as the readme, is skipped but still
// recorded.
plat::CabAction OnEntry(void* ctx, const char* name, uint32_t, char* target) {
  CabWalk* w = static_cast<CabWalk*>(ctx);
  w->names.insert(name);
  std::string n = name;
  if (n.find(".BGL") == std::string::npos) return plat::kCabSkip;
  std::snprintf(target, plat::kMaxPath, "%s/extracted.bgl", w->root.c_str());
  return plat::kCabExtract;
}

// Reads the extracted file's first two bytes as a little-endian number and picks the new or the
// old scenery reader from it; any other value adds nothing. The file is deleted afterwards,
// leaving the shared extraction path empty again.
void OnDone(void* ctx, const char* target) {
  CabWalk* w = static_cast<CabWalk*>(ctx);
  FILE* f = plat::OpenFile(target, "rb");
  ASSERT_NE(f, nullptr);
  uint8_t head[2] = {};
  ASSERT_EQ(std::fread(head, 1, 2, f), 2u);
  std::fclose(f);
  int magic = head[0] | head[1] << 8;
  if (magic == 513) ReadSceneryFileAt(target, &w->out);
  if (magic == 3 || magic == 4) ReadOldSceneryFileAt(target, &w->out);
  plat::DeleteFile(target);
}

TEST(SceneryWriter, CabinetsStoredAndCompressedWalkThroughThePlatform) {
  // The test is skipped when the gcab command cannot be run.
  if (std::system("gcab --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gcab not installed";
  // Both cabinet modes go through the same checks, each in a fresh temporary folder, so one mode's
  // output cannot satisfy the other's checks.
  for (const char* mode : {"stored", "mszip"}) {
    TempFolder temp("scenery_test_" + std::string(mode) + "_");
    fs::path root = temp.path();
    SceneryWorld w = Describe(std::string(R"(
text parts/readme.txt content="not scenery"
bgl parts/APX1.BGL
airport ident=UUEE lat=55.5 lon=37.25
oldbgl parts/VOR1.BGL
oldvor index=3 ident=MR name=MOSCOW
oldvor index=4 ident=NR name=NORTH
cab disc/NAV.CAB mode=)") + mode + R"(
entry name=Scenery\APX12345.BGL source=parts/APX1.BGL
entry name=Scenery\VOR00001.BGL source=parts/VOR1.BGL
entry name=readme.txt source=parts/readme.txt
)");
    std::string error;
    ASSERT_TRUE(WriteSceneryWorld(w, root.string(), &error)) << error;
    CabWalk walk;
    walk.root = root.string();
    EXPECT_TRUE(plat::IterateCabinet((root / "disc" / "NAV.CAB").string().c_str(), OnEntry, OnDone, &walk));
    // Entry names come back as written, backslashes included, and the skipped readme is still
    // listed.
    EXPECT_EQ(walk.names, (std::set<std::string>{"Scenery\\APX12345.BGL", "Scenery\\VOR00001.BGL",
                                                 "readme.txt"}));
    // One airport comes from APX1 and two VORs come from the two oldvor lines of VOR1, which the
    // old reader handles.
    EXPECT_EQ(walk.out.counts[kAirportFile], 1u) << mode;
    EXPECT_EQ(walk.out.counts[kVorFile], 2u) << mode;
  }
}

TEST(SceneryWriter, LibraryListAreas) {
  TempFolder temp("scenery_test_cfg_");
  fs::path root = temp.path();
  SceneryWorld w = Describe(R"(
scenerycfg scenery.cfg
area n=1 title="Base" local=Scenery\Base
area n=7 title="Disc" remote=[FS_DISC4]\Scenery\X.CAB active=0
)");
  std::string error;
  ASSERT_TRUE(WriteSceneryWorld(w, root.string(), &error)) << error;
  std::string cfg = (root / "scenery.cfg").string();
  char value[260];
  // Area n=1 is written as section "Area.001", with the number padded to three digits.
  plat::ReadProfileString("Area.001", "Local", "NULL", value, sizeof value, cfg.c_str());
  EXPECT_STREQ(value, "Scenery\\Base");
  // Area 7 was given only a remote path, so Local falls back to the "NULL" default passed in.
  plat::ReadProfileString("Area.007", "Local", "NULL", value, sizeof value, cfg.c_str());
  EXPECT_STREQ(value, "NULL");
  plat::ReadProfileString("Area.007", "Remote", "NULL", value, sizeof value, cfg.c_str());
  EXPECT_STREQ(value, "[FS_DISC4]\\Scenery\\X.CAB");
}

TEST(SceneryWriter, DemoWorldReadsBack) {
  // The demo world is encoded and read back in memory, with nothing written to disk, and one
  // SceneryOutput adds up the counts over every new and old file.
  SceneryWorld w = DemoWorld("/cd");
  SceneryOutput out{};
  for (const SceneryFileDesc& f : w.files) {
    std::vector<uint8_t> bytes = EncodeSceneryFile(f);
    ReadSceneryFile(bytes.data(), bytes.size(), &out);
  }
  for (const OldSceneryFileDesc& f : w.old_files) {
    std::vector<uint8_t> bytes = EncodeOldSceneryFile(f);
    ReadOldSceneryFile(bytes.data(), bytes.size(), &out);
  }
  EXPECT_EQ(out.counts[kAirportFile], 12u + 288u + 2u + 30u);  // known, generated, diagram, disc
  EXPECT_EQ(out.counts[kVorFile], 40u + 24u);  // the four ILS stations give no line
  EXPECT_EQ(out.counts[kNdbFile], 80u);
  EXPECT_EQ(out.counts[kIntersectionFile], 288u + 12u);
  EXPECT_EQ(out.counts[kSupplementalFile], 32u);
}

}  // namespace

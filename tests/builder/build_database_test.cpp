// The database build over a simulator folder written by the scenery writer: which areas are
// built and counted, the progress line, the disc cabinets, the trailers, and what a build that
// cannot write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "builder/scenery_scan.h"
#include "common/build_folder.h"
#include "display/screen_buffer.h"
#include "navdb/database.h"
#include "navdb/database_loader.h"
#include "navdb/find.h"

namespace {

constexpr const char* kFiles[] = {"QXD_NDB.DAT", "QXD_VOR.DAT", "QXD_APT.DAT", "QXD_WPT.DAT",
                                  "QXD_SUP.DAT"};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Trailer(const std::string& file) {
  return file.size() >= 10 ? file.substr(file.size() - 10) : file;
}

class BuildDatabaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CreateScreenLock(); }
  BuildFolder sim;
};

TEST_F(BuildDatabaseTest, ThreeListedAreasShowZeroThirtyThreeSixtySixAndInactiveAreaIsBuilt) {
  sim.Describe(R"(
bgl Airports/Scenery/APX1.BGL
airport ident=UUEE lat=55.5 lon=37.25 name=SHEREMETYEVO city=MOSCOW country=RUSSIA
runway surface=4 pn=7 sn=25 len=3550 wid=60 hdg=73.5
bgl Navaids/Scenery/NVX1.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000 region=UU name="MOSCOW NDB"
scenerycfg scenery.cfg
area n=1 title=Airports local=Airports
area n=2 title=Navaids local=Navaids active=0
area n=7 title=Server remote=\\server\share\Scenery
)");
  std::vector<std::string> progress;
  ASSERT_TRUE(sim.Build(&progress));
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_EQ(progress[0], "   0 PERCENT COMPLETE  ");
  EXPECT_EQ(progress[1], "  33 PERCENT COMPLETE  ");
  EXPECT_EQ(progress[2], "  66 PERCENT COMPLETE  ");
  EXPECT_NE(sim.Database("QXD_APT.DAT").find("ICAO_ID=[UUEE]"), std::string::npos);
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("ICAO_ID=[MO]"), std::string::npos);  // inactive
  EXPECT_EQ(Trailer(sim.Database("QXD_APT.DAT")), "00000001\r\n");
  EXPECT_EQ(Trailer(sim.Database("QXD_NDB.DAT")), "00000001\r\n");
  EXPECT_EQ(sim.Database("QXD_VOR.DAT"), "00000000\r\n");
  EXPECT_EQ(sim.Database("QXD_WPT.DAT"), "00000000\r\n");
  EXPECT_EQ(sim.Database("QXD_SUP.DAT"), "00000000\r\n");
  for (const char* f : kFiles) {
    EXPECT_FALSE(sim.Exists(std::string("QXD_ORVANT/") + f + ".NEW")) << f;
  }
}

// Which keys list an area, and which files of an area folder are read.
TEST_F(BuildDatabaseTest, ListingRulesAndFirstValueOfEachFile) {
  sim.Describe(R"(
bgl Area/Scenery/NEW.BGL
vor ident=NEW lat=10 lon=10 freq=113500000
oldbgl Area/Scenery/OLD.BGL
oldvor index=3 ident=OLD lat=11 lon=11
bgl Area/Scenery/NOTBGL.DAT
vor ident=DAT lat=12 lon=12 freq=113500000
)");
  sim.Write("scenery.cfg",
            "[Area.000]\r\nLocal=\r\n"          // empty Local, no Remote: not listed
            "[Area.001]\r\nLocal=NULL\r\nRemote=NULL\r\n"  // not listed
            "[Area.002]\r\nTitle=x\r\n"         // no keys: not listed
            "[Area.998]\r\nLocal=Area\\\r\n"    // the last section; trailing backslash
            "[Area.999]\r\nLocal=Area\r\n");    // beyond the list's range
  std::vector<std::string> progress;
  ASSERT_TRUE(sim.Build(&progress));
  EXPECT_EQ(progress, std::vector<std::string>{"   0 PERCENT COMPLETE  "});
  std::string vor = sim.Database("QXD_VOR.DAT");
  EXPECT_EQ(Count(vor, "ICAO_ID=[NEW]"), 1u);
  EXPECT_EQ(Count(vor, "ICAO_ID=[OLD]"), 0u);  // old files are read only from cabinets
  EXPECT_EQ(Count(vor, "ICAO_ID=[DAT]"), 0u);  // not a *.BGL name
  EXPECT_EQ(Trailer(vor), "00000001\r\n");
}

TEST_F(BuildDatabaseTest, DiscAreaReadThroughItsCabinetEachFileExtractedReadAndDeleted) {
  sim.Describe(R"(
bgl parts/APX12345.BGL
airport ident=UUDD lat=55.4 lon=37.9 name=DOMODEDOVO
oldbgl parts/VORS0001.BGL
oldvor index=3 ident=OLD lat=11 lon=11 name=OLDVOR
text parts/readme.txt content=hello
cab CD/Scenery/DISC4NAV.CAB mode=mszip
entry name=Scenery\APX12345.BGL source=parts/APX12345.BGL
entry name=Scenery\VORS0001.BGL source=parts/VORS0001.BGL
entry name=readme.txt source=parts/readme.txt
scenerycfg scenery.cfg
area n=4 title=Disc remote=[FS_DISC4]\Scenery\DISC4NAV.CAB
)");
  sim.Write("qx_orlex.cnf", "[ORLEX]\r\nCDPATH=" + sim.host() + "/CD\r\n");
  std::vector<std::string> before = sim.RootFiles();
  ASSERT_TRUE(sim.Build());
  EXPECT_NE(sim.Database("QXD_APT.DAT").find("ICAO_ID=[UUDD]"), std::string::npos);
  EXPECT_NE(sim.Database("QXD_VOR.DAT").find("ICAO_ID=[OLD]"), std::string::npos);
  EXPECT_EQ(sim.RootFiles(), before);  // nothing left behind, readme.txt never extracted
}

TEST_F(BuildDatabaseTest, CabinetEntryNeverReplacesAFileOfTheSimulatorFolder) {
  // The pilot's own files carry the names of the cabinet's entries (and of the first spare
  // name): each entry is extracted under a name nobody has, read, and only that is deleted.
  sim.Describe(R"(
bgl parts/APX12345.BGL
airport ident=UUDD lat=55.4 lon=37.9
bgl parts/NVX.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
cab CD/DISC.CAB mode=stored
entry name=Scenery\APX12345.BGL source=parts/APX12345.BGL
entry name=Scenery\NVX.BGL source=parts/NVX.BGL
scenerycfg scenery.cfg
area n=1 remote=[FS_DISC4]\DISC.CAB
)");
  sim.Write("qx_orlex.cnf", "[ORLEX]\r\nCDPATH=" + sim.host() + "/CD\r\n");
  sim.Write("apx12345.bgl", "the pilot's own file");
  sim.Write("nvx.bgl", "another of the pilot's files");
  sim.Write("nvx.bgl.1", "and one more");
  const std::vector<std::string> before = sim.RootFiles();
  ASSERT_TRUE(sim.Build());
  EXPECT_EQ(sim.Read("apx12345.bgl"), "the pilot's own file");
  EXPECT_EQ(sim.Read("nvx.bgl"), "another of the pilot's files");
  EXPECT_EQ(sim.Read("nvx.bgl.1"), "and one more");
  EXPECT_EQ(sim.RootFiles(), before);
  EXPECT_EQ(Count(sim.Database("QXD_APT.DAT"), "ICAO_ID=[UUDD]"), 1u);
  EXPECT_EQ(Count(sim.Database("QXD_NDB.DAT"), "ICAO_ID=[MO]"), 1u);
}

// A disc area without CDPATH, or with a cabinet that is missing or damaged, adds nothing but is
// counted; the damaged cabinet leaves no half-extracted file.
TEST_F(BuildDatabaseTest, UnusableDiscAreasAreCountedAndAddNothing) {
  sim.Describe(R"(
bgl parts/APX12345.BGL
airport ident=UUDD lat=55.4 lon=37.9
cab CD/GOOD.CAB mode=stored
entry name=Scenery\APX12345.BGL source=parts/APX12345.BGL
scenerycfg scenery.cfg
area n=1 remote=[FS_DISC4]\MISSING.CAB
area n=2 remote=[FS_DISC4]\BROKEN.CAB
)");
  std::string good = sim.Read("CD/GOOD.CAB");
  sim.Write("CD/BROKEN.CAB", good.substr(0, good.size() - 40));
  std::vector<std::string> progress;
  std::vector<std::string> before = sim.RootFiles();
  ASSERT_TRUE(sim.Build(&progress));  // no CDPATH yet
  EXPECT_EQ(progress.size(), 2u);
  EXPECT_EQ(sim.Database("QXD_APT.DAT"), "00000000\r\n");

  sim.Write("qx_orlex.cnf", "[ORLEX]\r\nCDPATH=" + sim.host() + "/CD\r\n");
  before = sim.RootFiles();
  ASSERT_TRUE(sim.Build());
  EXPECT_EQ(sim.RootFiles(), before);
  EXPECT_EQ(Count(sim.Database("QXD_APT.DAT"), "ICAO_ID="), 0u);
}

// A cabinet that cannot be read whole keeps what was read, and the build names the first disc
// area it could not read; a disc area without CDPATH has no disc set up and is not named.
TEST_F(BuildDatabaseTest, DiscAreaNotReadWholeIsNamedAndWhatWasReadIsKept) {
  sim.Describe(R"(
bgl parts/APX12345.BGL
airport ident=UUDD lat=55.4 lon=37.9
bgl parts/NVX.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000 name=")" + std::string(40000, 'N') + R"("
cab CD/GOOD.CAB mode=stored
entry name=Scenery\APX12345.BGL source=parts/APX12345.BGL
entry name=Scenery\NVX.BGL source=parts/NVX.BGL
scenerycfg scenery.cfg
area n=3 title=Local local=Nowhere
area n=5 remote=[FS_DISC4]\BROKEN.CAB
area n=6 remote=[FS_DISC4]\MISSING.CAB
area n=7 remote=[FS_DISC4]\GOOD.CAB
)");
  const std::string good = sim.Read("CD/GOOD.CAB");
  // The second entry spans more than one data block: cutting the end damages it alone.
  sim.Write("CD/BROKEN.CAB", good.substr(0, good.size() - 40));

  BuildReport report;
  report.unread_area = 99;
  sim.RunAsWorker([&] { EXPECT_TRUE(BuildDatabase(sim.root().c_str(), &report)); });
  EXPECT_EQ(report.unread_area, kNoUnreadArea);  // no CDPATH: no disc set up

  sim.Write("qx_orlex.cnf", "[ORLEX]\r\nCDPATH=" + sim.host() + "/CD\r\n");
  const std::vector<std::string> before = sim.RootFiles();
  struct Case {
    const char* broken;  // what CD/BROKEN.CAB holds
    int32_t unread;
    size_t airports;     // UUDD from BROKEN.CAB (if read) and from GOOD.CAB
  } cases[] = {
      {"cut", 5, 2},    // read up to the damage, then named
      {"whole", 6, 2},  // then the missing cabinet is the first one not read
  };
  for (const Case& c : cases) {
    if (std::string(c.broken) == "whole") sim.Write("CD/BROKEN.CAB", good);
    sim.RunAsWorker([&] { EXPECT_TRUE(BuildDatabase(sim.root().c_str(), &report)); });
    EXPECT_EQ(report.unread_area, c.unread) << c.broken;
    EXPECT_EQ(Count(sim.Database("QXD_APT.DAT"), "ICAO_ID=[UUDD]"), c.airports) << c.broken;
    EXPECT_EQ(sim.RootFiles(), before) << c.broken;  // nothing half-extracted left behind
  }
  EXPECT_EQ(Count(sim.Database("QXD_NDB.DAT"), "ICAO_ID=[MO]"), 2u);
}

// Every record the build counts can be loaded: long names are cut to what the loader's line
// leaves, so the trailer's count and the records found agree.
TEST_F(BuildDatabaseTest, EveryCountedNavaidLoadsAndIsFound) {
  const std::string name(259, 'N');
  sim.Describe("bgl Area/Scenery/NAV.BGL\n"
                "vor ident=LNG lat=55.5 lon=37.5 freq=113500000 region=UU airport=UUEE name=" +
                name + " name=" + name + "\n"
                "ndb ident=LN lat=55.25 lon=37.125 freq=368000 region=UU airport=UUEE name=" +
                name + "\n"
                "scenerycfg scenery.cfg\narea n=1 local=Area\n");
  ASSERT_TRUE(sim.Build());
  const std::string vor = sim.Database("QXD_VOR.DAT"), ndb = sim.Database("QXD_NDB.DAT");
  EXPECT_EQ(Trailer(vor), "00000001\r\n");
  EXPECT_EQ(Trailer(ndb), "00000001\r\n");
  EXPECT_EQ(LoadRecordsFromBytes(kVor, vor.data(), vor.size()), 1);
  EXPECT_EQ(LoadRecordsFromBytes(kNdb, ndb.data(), ndb.size()), 1);
  int32_t count = 0;
  EXPECT_NE(FindByIdent(kVor, "LNG", &count), nullptr);
  EXPECT_NE(FindByIdent(kNdb, "LN", &count), nullptr);
  UnloadDatabase();
}

TEST_F(BuildDatabaseTest, MissingLibraryListGivesFiveEmptyFiles) {
  ASSERT_TRUE(sim.Build());
  for (const char* f : kFiles) EXPECT_EQ(sim.Database(f), "00000000\r\n") << f;
}

TEST_F(BuildDatabaseTest, SameNdbInTwoAreasWritesTwoIdenticalLines) {
  sim.Describe(R"(
bgl A/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000 region=UU name="MOSCOW NDB"
bgl B/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000 region=UU name="MOSCOW NDB"
scenerycfg scenery.cfg
area n=1 local=A
area n=2 local=B
)");
  ASSERT_TRUE(sim.Build());
  std::string ndb = sim.Database("QXD_NDB.DAT");
  size_t first_end = ndb.find("\r\n");
  ASSERT_NE(first_end, std::string::npos);
  std::string line = ndb.substr(0, first_end + 2);
  EXPECT_EQ(ndb, line + line + "00000002\r\n");
}

// A build that cannot write one of its files replaces nothing: the previous database stays.
TEST_F(BuildDatabaseTest, BuildThatCannotWriteKeepsThePreviousFiles) {
  sim.Describe(R"(
bgl A/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
scenerycfg scenery.cfg
area n=1 local=A
)");
  sim.Write("QXD_ORVANT/QXD_NDB.DAT", "previous\r\n00000000\r\n");
  std::filesystem::create_directories(sim.host() + "/QXD_ORVANT/QXD_APT.DAT.NEW");
  EXPECT_FALSE(sim.Build());
  EXPECT_EQ(sim.Database("QXD_NDB.DAT"), "previous\r\n00000000\r\n");
  EXPECT_FALSE(sim.Exists("QXD_ORVANT/QXD_NDB.DAT.NEW"));
}

// Local folders given as absolute paths are opened as given.
TEST_F(BuildDatabaseTest, AbsoluteAreaFolder) {
  sim.Describe(R"(
bgl Far/Away/Scenery/N.BGL
ndb ident=MO lat=55.25 lon=37.125 freq=368000
)");
  std::string folder = sim.root() + "Far\\Away";
  sim.Write("scenery.cfg", "[Area.001]\r\nLocal=" + folder + "\r\n");
  ASSERT_TRUE(sim.Build());
  EXPECT_NE(sim.Database("QXD_NDB.DAT").find("ICAO_ID=[MO]"), std::string::npos);
}

}  // namespace

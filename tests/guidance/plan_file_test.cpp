// fpls.dat: the round trip of all 26 plans, the file's documented quirks, and damaged files that
// must load what is sound without reading past any buffer.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "guidance/guidance_fixture.h"
#include "guidance/plan_file.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "runtime/message_list.h"

namespace guidance_test {
namespace {

class PlanFileTest : public GuidanceTest {
 protected:
  void SetUp() override {
    GuidanceTest::SetUp();
    LoadPoints({{"P00", 55.100001, 37.100001}, {"P01", 55.2, 37.25}, {"P02", 55.312345, 37.4},
                {"P03", 55.4, 37.512345}, {"P04", 55.5, 37.6}, {"P05", 55.6, 37.7},
                {"P06", -33.5, -70.654321}, {"P07", 60.0, 179.999999}, {"P08", 60.0, -179.5}});
    file_ = folder_.str() + "/fpls.dat";
    Write("");
  }
  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Value(const char* section, const char* key) {
    char out[300];
    plat::ReadProfileString(section, key, "<none>", out, sizeof out, file_.c_str());
    return out;
  }
  std::string Idents(int plan) {
    std::string s;
    const FlightPlan& p = g_flight_plans[plan];
    for (int i = 0; i < p.count; ++i) s += p.entries[i].waypoint ? p.entries[i].waypoint->ident : "-", s += ' ';
    return s;
  }
  TempFolder folder_{"fpls_test_"};
  std::string file_;
};

TEST_F(PlanFileTest, All26PlansComeBackAsWritten) {
  const char* ids[] = {"P00", "P01", "P02", "P03", "P04", "P05", "P06", "P07", "P08"};
  std::string expected[kPlanCount];
  for (int plan = 0; plan < kPlanCount; ++plan) {
    FlightPlan* p = PlanAt(plan);
    std::memset(p, 0, sizeof *p);
    int n = plan == 25 ? kPlanPilotEntries : 1 + plan % 9;  // plan 25 full
    for (int i = 0; i < n; ++i) p->entries[p->count++] = Entry(Int(ids[(plan + i) % 9]));
    SavePlanTo(plan, file_.c_str());
    expected[plan] = Idents(plan);
  }
  ClearAllPlans();
  LoadAllPlansFrom(file_.c_str());
  for (int plan = 0; plan < kPlanCount; ++plan) EXPECT_EQ(Idents(plan), expected[plan]) << "FPL " << plan;
  EXPECT_EQ(g_flight_plans[25].count, 30);
  EXPECT_EQ(Value("FPL.3", "Point.0"), "TYPE=[3] ICAO_ID=[P03] Lat=[55.400000] Lon=[37.512345]");
  EXPECT_GT(g_flight_plans[4].entries[1].leg_nm, 0.0);  // leg figures recomputed on load
}

TEST_F(PlanFileTest, AShorterPlanLeavesStaleKeysThatAreNotRead) {
  SetPlan(7, {"P00", "P01", "P02", "P03", "P04"});
  SavePlanTo(7, file_.c_str());
  SetPlan(7, {"P05", "P04", "P03"});
  SavePlanTo(7, file_.c_str());
  EXPECT_EQ(Value("FPL.7", "PointsCount"), "3");
  EXPECT_NE(Value("FPL.7", "Point.4"), "<none>");
  LoadAllPlansFrom(file_.c_str());
  EXPECT_EQ(Idents(7), "P05 P04 P03 ");
}

TEST_F(PlanFileTest, ProcedureAndEmptyEntriesAreNeverWritten) {
  SetPlan(0, {"P00", "P01"});
  InsertEntry(0, 1, kEntrySidHeader, nullptr);
  InsertEntry(0, 2, kEntryProcedurePoint, Int("P02"));
  InsertEntry(0, 3, kEntryEmpty, nullptr);
  SavePlanTo(0, file_.c_str());
  EXPECT_EQ(Value("FPL.0", "PointsCount"), "2");
  EXPECT_EQ(Value("FPL.0", "Point.1"), "TYPE=[3] ICAO_ID=[P01] Lat=[55.200000] Lon=[37.250000]");
  // Only procedure entries: PointsCount 0, which reads back as an empty plan.
  SetPlan(1, {});
  InsertEntry(1, 0, kEntryStarHeader, nullptr);
  SavePlanTo(1, file_.c_str());
  EXPECT_EQ(Value("FPL.1", "PointsCount"), "0");
  LoadAllPlansFrom(file_.c_str());
  EXPECT_EQ(g_flight_plans[1].count, 1);
  EXPECT_EQ(g_flight_plans[1].entries[0].waypoint, nullptr);
}

// A plan saved against other data: a point a tenth of a metre off (another source's sixth
// decimal) is found; one that is not within a mile of a record of its kind and ident is left out
// of its plan alone, and the MSG list names the plan and how many points it lost.
TEST_F(PlanFileTest, PointsNotFoundAreLeftOutOfTheirPlanAndReported) {
  ClearMessages();
  Write("[FPL.2]\r\nPointsCount=2\r\n"
        "Point.0=TYPE=[3] ICAO_ID=[P00] Lat=[55.100001] Lon=[37.100001]\r\n"
        "Point.1=TYPE=[3] ICAO_ID=[P01] Lat=[55.200001] Lon=[37.250000]\r\n"
        "[FPL.3]\r\nPointsCount=4\r\n"
        "Point.0=TYPE=[3] ICAO_ID=[P06] Lat=[-33.500000] Lon=[-70.654321]\r\n"
        "Point.1=TYPE=[3] ICAO_ID=[NEWFX] Lat=[50.000000] Lon=[14.000000]\r\n"
        "Point.2=TYPE=[3] ICAO_ID=[P07] Lat=[60.000000] Lon=[179.999999]\r\n"
        "Point.3=TYPE=[3] ICAO_ID=[P08] Lat=[60.020000] Lon=[-179.500000]\r\n"
        "[FPL.4]\r\nPointsCount=1\r\n"
        "Point.0=TYPE=[0] ICAO_ID=[P01] Lat=[55.200000] Lon=[37.250000]\r\n");
  LoadAllPlansFrom(file_.c_str());
  EXPECT_EQ(Idents(2), "P00 P01 ");
  EXPECT_EQ(Idents(3), "P06 P07 ");  // P08 moved 1.2 NM: not the same point
  EXPECT_EQ(Idents(4), "- ");        // P01 is an intersection, not an NDB
  std::vector<std::string> messages;
  char text[64];
  while (TakeNewestMessage(text)) messages.push_back(text);
  EXPECT_EQ(messages, (std::vector<std::string>{"FPL4: 1 WPT NOT FOUND", "FPL3: 2 WPT NOT FOUND"}));
}

// Each damaged section of FPL.4 beside a sound FPL.5: the sound plan loads, the damaged one
// gives what is stated, and saving FPL.4 afterwards writes a section that reads back whole.
TEST_F(PlanFileTest, DamagedFilesLoadWhatIsSoundAndTheNextSaveIsClean) {
  const std::string good_point = "TYPE=[3] ICAO_ID=[P01] Lat=[55.200000] Lon=[37.250000]";
  std::string points30;
  for (int j = 0; j < 45; ++j) points30 += "Point." + std::to_string(j) + "=" + good_point + "\r\n";
  struct Case {
    const char* what;
    std::string section;
    std::string expected;
  } cases[] = {
      {"junk lines", "garbage without equals\r\n=\r\n]]][[[\r\nPointsCount=1\r\n\x01\x02\r\nPoint.0=" + good_point + "\r\n", "P01 "},
      {"count INT_MAX", "PointsCount=2147483647\r\nPoint.0=" + good_point + "\r\n", "- "},
      {"count beyond 31", "PointsCount=40\r\n" + points30, std::string(30 * 4, ' ')},
      {"negative count", "PointsCount=-5\r\nPoint.0=" + good_point + "\r\n", "- "},
      {"count not a number", "PointsCount=abc\r\nPoint.0=" + good_point + "\r\n", "- "},
      {"missing bracket", "PointsCount=1\r\nPoint.0=TYPE=[3] ICAO_ID=[P01 Lat=[55.200000] Lon=[37.250000]\r\n", "- "},
      {"field missing", "PointsCount=1\r\nPoint.0=TYPE=[3] ICAO_ID=[P01] Lat=[55.200000]\r\n", "- "},
      {"type out of range", "PointsCount=1\r\nPoint.0=TYPE=[8] ICAO_ID=[P01] Lat=[55.200000] Lon=[37.250000]\r\n", "- "},
      {"long ident", "PointsCount=1\r\nPoint.0=TYPE=[3] ICAO_ID=[P01XXXXXXXX] Lat=[55.200000] Lon=[37.250000]\r\n", "- "},
      {"very long value", "PointsCount=" + std::string(5000, '9') + "\r\nPoint.0=" + std::string(100000, 'A') + "\r\n", "- "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("[FPL.4]\r\n" + c.section +
          "[FPL.5]\r\nPointsCount=2\r\nPoint.0=TYPE=[3] ICAO_ID=[P04] Lat=[55.500000] Lon=[37.600000]\r\n"
          "Point.1=TYPE=[3] ICAO_ID=[P05] Lat=[55.600000] Lon=[37.700000]\r\n");
    LoadAllPlansFrom(file_.c_str());
    EXPECT_EQ(Idents(5), "P04 P05 ");
    if (std::string(c.what) == "count beyond 31") {
      EXPECT_EQ(g_flight_plans[4].count, kPlanPilotEntries);  // at most 30 points are read
    } else {
      EXPECT_EQ(Idents(4), c.expected);
    }
    SetPlan(4, {"P02", "P03"});
    SavePlanTo(4, file_.c_str());
    ClearAllPlans();
    LoadAllPlansFrom(file_.c_str());
    EXPECT_EQ(Idents(4), "P02 P03 ");
    EXPECT_EQ(Idents(5), "P04 P05 ");
  }
}

// The plan saved over an older one is cut before each disc operation of the save in turn (a
// power cut or a killed simulator at that moment): the next power-up finds the old plan or the
// new one, never a mix, and memory holds what the file holds.
TEST_F(PlanFileTest, ASaveCutAtAnyOperationLeavesTheOldOrTheNewPlan) {
  for (int plan = 1; plan < kPlanCount; ++plan) {  // a file of real size around FPL 0
    SetPlan(plan, {"P06", "P07", "P08", "P06", "P07", "P08", "P06", "P07", "P08"});
    SavePlanTo(plan, file_.c_str());
  }
  const std::string old_plan = "P00 P01 P02 P03 P04 P05 ";
  const std::string new_plan = "P03 P04 P05 ";
  SetPlan(0, {"P00", "P01", "P02", "P03", "P04", "P05"});
  ASSERT_TRUE(SavePlanTo(0, file_.c_str()));
  const std::string old_file = Read();
  bool finished = false;
  int cut = 1;
  for (; cut < 100 && !finished; ++cut) {
    Write(old_file);
    LoadAllPlansFrom(file_.c_str());
    SetPlan(0, {"P03", "P04", "P05"});
    plat::CutSavesAfter(cut);
    finished = SavePlanTo(0, file_.c_str());
    plat::CutSavesAfter(0);
    EXPECT_EQ(Idents(0), finished ? new_plan : old_plan) << "in memory, cut " << cut;
    ClearAllPlans();
    LoadAllPlansFrom(file_.c_str());  // the next power-up
    EXPECT_EQ(Idents(0), finished ? new_plan : old_plan) << "cut " << cut;
    EXPECT_EQ(Idents(25), "P06 P07 P08 P06 P07 P08 P06 P07 P08 ") << "cut " << cut;
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(cut, 5);  // a file of several writes
}

// A plan that cannot be written (read-only file, or the file's name taken by a folder, as in a
// read-only folder) is not kept in memory either: the plan is what the file holds.
TEST_F(PlanFileTest, AFailedSaveKeepsMemoryAsTheFileAndTheFileAsItWas) {
  namespace fs = std::filesystem;
  SetPlan(3, {"P00", "P01"});
  ASSERT_TRUE(SavePlanTo(3, file_.c_str()));
  const std::string before = Read();
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::perms mode = fs::status(file_).permissions();
  SetPlan(3, {"P00", "P02", "P01"});
  EXPECT_FALSE(SavePlanTo(3, file_.c_str()));
  EXPECT_EQ(Idents(3), "P00 P01 ");
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(fs::status(file_).permissions(), mode);
  fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);

  fs::remove(file_);
  fs::create_directory(file_);
  SetPlan(3, {"P04"});
  EXPECT_FALSE(SavePlanTo(3, file_.c_str()));
  EXPECT_EQ(Idents(3), "- ");  // what the next power-up finds: no plan
}

}  // namespace
}  // namespace guidance_test

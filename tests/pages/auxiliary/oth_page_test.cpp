// OTH 3 through the dispatcher over a small database with user waypoints written to a real
// users.dat and fpls.dat: the list and its marks, scrolling, deletion and its hazards.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/sim_folder.h"
#include "guidance/plan_file.h"
#include "navdb/database_files.h"
#include "navdb/user_waypoints.h"
#include "pages/auxiliary/oth_page.h"
#include "pages/page_fixture.h"
#include "pages/waypoints/user_store_edit.h"

namespace guidance_test {
namespace {

class OthPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    folder_ = sim_root_.host();
    std::filesystem::create_directory(folder_ + "/QXD_ORVANT");
    ASSERT_TRUE(SetDatabasePaths(sim_root_.root().c_str()));
    ASSERT_TRUE(LoadUserWaypoints());
  }
  void TearDown() override {
    PageTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  static const Waypoint* User(const char* ident) {
    for (int k = 0; k < kUserStoreCapacity; ++k) {
      PointRecord* r = UserSlot(-1 - k);
      if (r != nullptr && std::strcmp(r->ident, ident) == 0) return r;
    }
    return nullptr;
  }
  static int32_t Add(WaypointKind type, const char* ident, double lat = 55.2, double lon = 37.2) {
    int32_t local = 0;
    EXPECT_EQ(CreateUserWaypoint(type, ident, lat, lon, &local), kUserEditDone) << ident;
    return local;
  }
  // The idents written in fpls.dat (every line with "ICAO_ID").
  std::string File(const char* name) const {
    std::ifstream in(folder_ + "/QXD_ORVANT/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void ToOth() {
    while (LeftGroupType() != kLeftOth) Dispatch(kKeyLeftOuterBack);
    Dispatch(kEventTick);
  }
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 0; r <= 5; ++r) rows.push_back(LeftRow(r));
    return rows;
  }
  static std::string Centre() {
    char text[32];
    ReadText(6, 6, 16, text);
    return text;
  }
  SimRoot sim_root_{"oth_page_"};
  std::string folder_;
};

const std::string kBlank(11, ' ');

TEST_F(OthPageTest, EmptyListIgnoresTheCursor) {
  ToOth();
  EXPECT_EQ(Rows(), (std::vector<std::string>{" USER WPTS ", kBlank, kBlank, kBlank, kBlank, kBlank}));
  EXPECT_EQ(LeftRow(6).substr(0, 5), "OTH 3");
  Dispatch(kKeyLeftCursor);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(6).substr(0, 5), "OTH 3");
  EXPECT_EQ(g_oth_page_mask, static_cast<uint32_t>(kKeyLeftCursor));
}

TEST_F(OthPageTest, KindsInBlocksAndScrollingStopsAtTheLastEntry) {
  // Seven waypoints of every kind, added out of order.
  Add(kSupplemental, "S2");
  Add(kSupplemental, "S1");
  Add(kNdb, "N1");
  Add(kAirport, "A2");
  Add(kIntersection, "I1");
  Add(kVor, "V1");
  Add(kAirport, "A1");
  ToOth();
  EXPECT_EQ(Rows(), (std::vector<std::string>{" USER WPTS ", "A1    A    ", "A2    A    ",
                                               "V1    V    ", "N1    N    ", "I1    I    "}));
  Dispatch(kKeyLeftCursor);
  EXPECT_EQ(g_oth_page_mask, static_cast<uint32_t>(kKeyLeftCursor | kKeyClear | kLeftOuterKnob | kKeyEnt));
  // Forward turns: the cursor line, then the first row shown.
  struct Step {
    int key;
    int line;
    const char* first;
  };
  const Step steps[] = {
      {kKeyLeftOuterForward, 2, "A1    A    "}, {kKeyLeftOuterForward, 3, "A1    A    "},
      {kKeyLeftOuterForward, 4, "A1    A    "}, {kKeyLeftOuterForward, 5, "A1    A    "},
      {kKeyLeftOuterForward, 5, "A2    A    "}, {kKeyLeftOuterForward, 5, "V1    V    "},
      {kKeyLeftOuterForward, 5, "V1    V    "},  // no scrolling past the last entry
      {kKeyLeftOuterBack, 4, "V1    V    "},    {kKeyLeftOuterBack, 3, "V1    V    "},
      {kKeyLeftOuterBack, 2, "V1    V    "},    {kKeyLeftOuterBack, 1, "V1    V    "},
      {kKeyLeftOuterBack, 1, "A2    A    "},    {kKeyLeftOuterBack, 1, "A1    A    "},
      {kKeyLeftOuterBack, 1, "A1    A    "},
  };
  for (const Step& s : steps) {
    Dispatch(s.key);
    Dispatch(kEventTick);
    EXPECT_EQ(LeftRow(1), s.first);
    for (int line = 1; line <= 5; ++line)
      EXPECT_EQ(GetAttr(line, 0), line == s.line ? kAttrInverse : 0u) << "line " << line;
  }
  EXPECT_EQ(LeftRow(5), "I1    I    ");
  EXPECT_EQ(LeftRow(6).substr(0, 5), " CRSR");
}

TEST_F(OthPageTest, DeletingMovesTheListUpAndTheLastDeletionTurnsTheCursorOff) {
  for (const char* id : {"U1", "U2", "U3", "U4", "U5", "U6"}) Add(kSupplemental, id);
  ToOth();
  Dispatch(kKeyLeftCursor);
  for (int i = 0; i < 5; ++i) Dispatch(kKeyLeftOuterForward);  // line 5 on U6, U2 on top
  Dispatch(kKeyClear);
  Dispatch(kEventTick);
  EXPECT_TRUE(ControlsCaptured());
  EXPECT_EQ(LeftRow(0), "DEL U6    ?");
  EXPECT_EQ(GetAttr(0, 0), kAttrBlinkInverse);
  Dispatch(kKeyLeftOuterForward);  // held by the question: nothing moves
  Dispatch(kKeyEnt);
  Dispatch(kEventTick);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(User("U6"), nullptr);
  EXPECT_NE(File("users.dat").find("Point.5=NULL"), std::string::npos);
  EXPECT_EQ(Rows(), (std::vector<std::string>{" USER WPTS ", "U1    S    ", "U2    S    ",
                                               "U3    S    ", "U4    S    ", "U5    S    "}));
  EXPECT_EQ(GetAttr(5, 0), kAttrInverse);

  // CLR on the question cancels it; the waypoint stays.
  Dispatch(kKeyClear);
  Dispatch(kKeyClear);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_NE(User("U5"), nullptr);
}

TEST_F(OthPageTest, DeletingTheOnlyEntryTurnsTheCursorOff) {
  Add(kSupplemental, "ONLY");
  ToOth();
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyClear);
  Dispatch(kKeyEnt);
  Dispatch(kEventTick);
  EXPECT_EQ(Rows(), (std::vector<std::string>{" USER WPTS ", kBlank, kBlank, kBlank, kBlank, kBlank}));
  EXPECT_EQ(LeftRow(6).substr(0, 5), "OTH 3");
  EXPECT_EQ(g_oth_page_mask, static_cast<uint32_t>(kKeyLeftCursor));
}

// A plan entry for a user waypoint.
void PutUser(int plan, int pos, const Waypoint* w) {
  FlightPlan* p = PlanAt(plan);
  p->entries[pos] = Entry(w, kEntrySupplemental);
  if (p->count <= pos) p->count = pos + 1;
  RecomputeLegFigures(p);
}

TEST_F(OthPageTest, PlanMarksAndDeletingAWaypointAPlanUses) {
  Add(kSupplemental, "HOME", 55.0, 37.6);
  Add(kSupplemental, "USEDA", 55.0, 38.4);
  Add(kSupplemental, "USEDB", 55.0, 38.6);
  // FPL 0: AAA HOME BBB, flown towards HOME; FPL 12: USEDB; FPL 3 and FPL 7: USEDA twice each.
  SetPlan(0, {"AAA", "AAA", "BBB"});
  PutUser(0, 1, User("HOME"));
  SetPlan(3, {"AAA", "BBB", "CCC"});
  PutUser(3, 0, User("USEDA"));
  PutUser(3, 2, User("USEDA"));
  SetPlan(7, {"AAA", "CCC"});
  PutUser(7, 1, User("USEDA"));
  SetPlan(12, {"AAA", "BBB"});
  PutUser(12, 1, User("USEDB"));
  for (int plan : {0, 3, 7, 12}) SavePlan(plan);
  Fly(55.0, 37.3, 90);
  ASSERT_EQ(Route().leg.to_waypoint, User("HOME"));
  ToOth();
  EXPECT_EQ(LeftRow(1), "HOME  S  > ");
  EXPECT_EQ(LeftRow(2), "USEDA S   3");
  EXPECT_EQ(LeftRow(3), "USEDB S  12");

  // The active waypoint cannot be deleted.
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyClear);
  EXPECT_FALSE(ControlsCaptured());
  EXPECT_EQ(Centre(), "ACTIVE  WPT");

  // A plan waypoint is deleted after the warning; every plan lets go of it and is saved, so the
  // next creation, which takes the freed slot, appears in no plan.
  Dispatch(kKeyLeftOuterForward);
  Dispatch(kKeyClear);
  EXPECT_EQ(Centre(), "USED IN FPL");
  ASSERT_TRUE(ControlsCaptured());
  const Waypoint* useda = User("USEDA");
  Dispatch(kKeyEnt);
  EXPECT_EQ(PlanAt(3)->count, 1);
  EXPECT_NE(PlanAt(3)->entries[0].waypoint, useda);
  EXPECT_EQ(PlanAt(7)->count, 1);
  EXPECT_EQ(PlanAt(0)->count, 3);
  // The file as read back at the next power-up holds the same plans.
  LoadAllPlans();
  EXPECT_EQ(PlanAt(3)->count, 1);
  EXPECT_EQ(PlanAt(7)->count, 1);
  EXPECT_EQ(PlanAt(12)->count, 2);
  int32_t local = Add(kSupplemental, "OTHER");
  EXPECT_EQ(local, -2);  // the freed slot
  EXPECT_EQ(PlanHoldingWaypoint(User("OTHER")), -1);
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyLeftOuterBack);  // away and back: the list is rebuilt
  ToOth();
  EXPECT_EQ(LeftRow(1), "HOME  S  > ");
  EXPECT_EQ(LeftRow(2), "OTHER S    ");
  EXPECT_EQ(LeftRow(3), "USEDB S  12");
}

// users.dat replaced by a folder of that name: every write of it fails, as in a read-only folder
// (and also for root, whom file modes do not stop). Answers the file's text before.
std::string MakeUsersUnwritable(const std::string& folder) {
  const std::string path = folder + "/QXD_ORVANT/users.dat";
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  in.close();
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  return s.str();
}

void MakeUsersWritable(const std::string& folder, const std::string& text) {
  const std::string path = folder + "/QXD_ORVANT/users.dat";
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << text;
}

TEST_F(OthPageTest, ADeletionThatCannotBeWrittenSaysSoAndLosesNothing) {
  Add(kSupplemental, "KEEPA", 55.0, 38.4);
  Add(kSupplemental, "KEEPB", 55.0, 38.6);
  SetPlan(4, {"AAA", "BBB"});
  PutUser(4, 1, User("KEEPA"));
  SavePlan(4);
  const std::string plans = File("fpls.dat");
  const std::string users = MakeUsersUnwritable(folder_);
  ToOth();
  Dispatch(kKeyLeftCursor);
  Dispatch(kKeyClear);
  EXPECT_EQ(Centre(), "USED IN FPL");
  Dispatch(kKeyEnt);
  EXPECT_EQ(Centre(), "NOT WRITTEN");
  EXPECT_FALSE(ControlsCaptured());
  // Memory as the file is: the waypoint listed, still in its plan, and the plan file untouched.
  EXPECT_NE(User("KEEPA"), nullptr);
  EXPECT_EQ(UserTotal(), 2);
  EXPECT_EQ(PlanAt(4)->count, 2);
  EXPECT_EQ(PlanAt(4)->entries[1].waypoint, User("KEEPA"));
  EXPECT_EQ(File("fpls.dat"), plans);
  Dispatch(kEventTick);
  EXPECT_EQ(LeftRow(1), "KEEPA S   4");
  EXPECT_EQ(LeftRow(2), "KEEPB S    ");
  // The file as it was: what memory holds. Writable again, the same deletion goes through
  // (the cursor is still on the line).
  MakeUsersWritable(folder_, users);
  EXPECT_NE(users.find("ICAO_ID=[KEEPA]"), std::string::npos);
  Dispatch(kKeyClear);
  Dispatch(kKeyEnt);
  EXPECT_EQ(User("KEEPA"), nullptr);
  EXPECT_NE(File("users.dat").find("Point.0=NULL"), std::string::npos);
  EXPECT_NE(File("users.dat").find("ICAO_ID=[KEEPB]"), std::string::npos);
  EXPECT_EQ(PlanAt(4)->count, 1);
}

}  // namespace
}  // namespace guidance_test

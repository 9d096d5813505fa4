/*
 * Routes control codes and pseudo-events to the left and right window pages through the group
 * tables, keeping each window's group index in the shared dispatcher state. Dispatch gives the
 * duplicate chooser, then a capturing page, first claim on every code. Otherwise it handles
 * Direct-To, MSG, tick and PULL SCAN itself and splits knob codes by side. A code goes to the
 * visible page when that page's mask accepts it, and falls back to the window's outer-knob step
 * when it does not. Each group change ends in ArrangePages.
 */
#include "runtime/page_dispatcher.h"

#include "core/device_state.h"
#include "core/key_event.h"
#include "display/screen_buffer.h"
#include "guidance/scan_list.h"
#include "runtime/control_capture.h"
#include "runtime/dispatcher_state.h"
#include "runtime/dup_chooser.h"
#include "runtime/page_arrangement.h"
#include "runtime/page_groups.h"
#include "runtime/plan_hand_over.h"
#include "runtime/status_line.h"

namespace {

DispatcherState& D() { return Dispatcher(); }

int32_t LeftIndex() { return D().left_index.load(std::memory_order_relaxed); }
int32_t RightIndex() { return D().right_index.load(std::memory_order_relaxed); }
void SetLeftIndex(int32_t i) { D().left_index.store(i, std::memory_order_relaxed); }
void SetRightIndex(int32_t i) { D().right_index.store(i, std::memory_order_relaxed); }

bool IsWaypointPage(int32_t right_type) {
  return right_type == kRightNdb || right_type == kRightVor || right_type == kRightApt ||
         right_type == kRightInt || right_type == kRightSup;
}

// ENT and CLR count as left-side codes; LeftSideCode later offers them to the right window as
// well.
bool IsLeftSideCode(int code) {
  switch (code) {
    case kKeyLeftInnerForward:
    case kKeyLeftInnerBack:
    case kKeyLeftOuterForward:
    case kKeyLeftOuterBack:
    case kKeyEnt:
    case kKeyClear:
    case kKeyLeftCursor:
      return true;
    default:
      return false;
  }
}

bool IsRightSideCode(int code) {
  switch (code) {
    case kKeyRightOuterForward:
    case kKeyRightOuterBack:
    case kKeyRightInnerForward:
    case kKeyRightInnerBack:
    case kKeyRightCursor:
      return true;
    default:
      return false;
  }
}

// A type with no group (index below 0) leaves the left window unchanged.
void MakeLeftGroup(int32_t type) {
  int i = LeftGroupIndex(type);
  if (i >= 0) SetLeftIndex(i);
}

// The start-up page shown on entering Operating until the pages' first tick.
void DrawStartUpPage() {
  const int deg = kCharDegree;
  ClearScreen();
  PutText(0, 0, 0, "PRESENT POS PRESENT POS");
  PutText(2, 0, 0, "---  ---%cFR ---  ---%cFR", deg, deg);
  PutText(3, 0, 0, "   ----.-NM    ----.-NM");
  PutText(4, 0, 0, "- --%c--.--' - --%c--.--'", deg, deg);
  PutText(5, 0, 0, "----%c--.--' ----%c--.--'", deg, deg);
  PutText(6, 0, 0, "NAV 2 ENR-LEG     NAV 2");
  SetAttr(6, 6, 7, kAttrSmall);
  SetLayoutMode(kLayoutSplit);
  Publish();
}

void Initialise() {
  DispatcherState& d = D();
  SetLeftIndex(LeftGroupIndex(kLeftNav));
  SetRightIndex(RightGroupIndex(kRightApt));
  d.combined_map.store(0, std::memory_order_relaxed);
  d.combined_nav1.store(0, std::memory_order_relaxed);
  // Leftover hand-over, capture and chooser state is dropped, so the next code is routed normally.
  ClearPlanHandOver();
  ReleaseControls();
  ResetChooser();
  DrawStartUpPage();
}

void CloseMsg() {
  SendToLeft(kLeftMsg, kEventMessageClose);
  // Returns to the group that was open before MSG; a NAV group comes back on page 0.
  MakeLeftGroup(D().type_before_msg);
  if (D().type_before_msg == kLeftNav) SetNavPage(kWindowLeft, 0);
  ArrangePages();
}

void CloseMsgIfOpen() {
  if (LeftGroupType() == kLeftMsg) CloseMsg();
}

void LeftOuterKnobStep(int code) {
  if (code == kKeyLeftOuterForward || code == kKeyLeftOuterBack) {
    int32_t i = LeftIndex();
    // The ENT prompt A is turned off before the MOD group is left.
    if (LeftGroupType() == kLeftMod) SetEntPromptA(false);
    if (code == kKeyLeftOuterForward) {
      // Both directions wrap. Forward from the last index gives 0. Back from 0, or from any index
      // at or beyond kLeftKnobGroups, gives the last index: with 5 groups, back from 0 or from 7
      // both give 4.
      i = (i >= kLeftKnobGroups - 1) ? 0 : i + 1;
    } else {
      i = (i <= 0 || i >= kLeftKnobGroups) ? kLeftKnobGroups - 1 : i - 1;
    }
    SetLeftIndex(i);
    if (LeftGroupType() == kLeftOth) SendToLeft(kLeftOth, kEventBroughtIntoView);
  }
  // Runs even for a code that was not an outer-knob step, so a rejected code still republishes the
  // arrangement.
  ArrangePages();
}

void RightOuterKnobStep(int code) {
  bool moved = false;
  if (code == kKeyRightOuterForward) {
    SetRightIndex(RightIndex() >= kGroupsPerWindow - 1 ? 0 : RightIndex() + 1);
    moved = true;
  } else if (code == kKeyRightOuterBack) {
    SetRightIndex(RightIndex() <= 0 ? kGroupsPerWindow - 1 : RightIndex() - 1);
    moved = true;
  }
  ArrangePages();
  if (moved) {
    int32_t type = RightGroupType();
    // Only the ACT page and the waypoint pages are told they came into view, and only after the
    // arrangement is published.
    if (type == kRightAct || IsWaypointPage(type)) SendToRight(type, kEventBroughtIntoView);
  }
}

void Tick() {
  int32_t left = LeftGroupType();
  SendToLeft(left, kEventTick);
  // While MSG fills the screen, the right page gets no tick.
  if (left != kLeftMsg) SendToRight(RightGroupType(), kEventTick);
  ApplyPlanHandOver();
  if (PullScanState()) RefreshScanList();
}

void PullScan() {
  DispatcherState& d = D();
  // Toggles between 0 and 1. Each waypoint page is then sent the key in a fixed order, whether it
  // is in view or not.
  d.pull_scan.store(d.pull_scan.load(std::memory_order_relaxed) ? 0 : 1,
                    std::memory_order_relaxed);
  const int32_t order[] = {kRightNdb, kRightVor, kRightApt, kRightSup, kRightInt};
  for (int32_t type : order) SendToRight(type, kKeyPullScan);
  if (PullScanState()) RefreshScanList();
}

void DirectToKey() {
  // MSG opened over the Direct-To page closes back onto it: the key then belongs to that page,
  // which keeps the page it replaced (opened afresh it would take itself as that page, and
  // leaving it would only show it again).
  CloseMsgIfOpen();
  // Pressing Direct-To while its page is open passes the key to that page instead of reopening it.
  if (LeftGroupType() == kLeftDirectTo) {
    SendToLeft(kLeftDirectTo, kKeyDirectTo);
    return;
  }
  // The Direct-To page reads the group it replaces from LeftGroupType() while it handles -10.
  SendToLeft(kLeftDirectTo, kEventInitialise);
  MakeLeftGroup(kLeftDirectTo);
  ArrangePages();
}

void MsgKey() {
  if (LeftGroupType() != kLeftMsg) {
    // The group under MSG is remembered so that CloseMsg can return to it.
    D().type_before_msg = LeftGroupType();
    SendToLeft(kLeftMsg, kEventBroughtIntoView);
    MakeLeftGroup(kLeftMsg);
    ArrangePages();
    return;
  }
  // A later MSG key steps to the next message; when the page answers that none was left, MSG
  // closes.
  if (SendToLeft(kLeftMsg, kKeyMessage) == kPageNothingLeft) CloseMsg();
}

void OfferRight(int code) {
  int32_t right = RightGroupType();
  // A code the right page's mask rejects becomes a right outer-knob step, which only rearranges
  // when the code is not an outer-knob code.
  if (RightAccepts(right, code)) {
    SendToRight(right, code);
  } else {
    RightOuterKnobStep(code);
  }
}

void LeftSideCode(int code) {
  // Any left-side code first closes MSG, so the code reaches the page MSG covered.
  CloseMsgIfOpen();
  int32_t left = LeftGroupType();
  if (LeftAccepts(left, code)) {
    int answer = SendToLeft(left, code);
    // When FPL or Direct-To answers consumed, ENT and CLR stop here and do not reach the right
    // page.
    if ((left == kLeftFpl || left == kLeftDirectTo) && answer == kPageConsumed) return;
  } else {
    LeftOuterKnobStep(code);
  }
  if (code == kKeyEnt || code == kKeyClear) OfferRight(code);
}

}  // namespace

int Dispatch(int code) {
  if (code == kEventInitialise) {
    Initialise();
    return 0;
  }
  // The chooser, then a capturing page, takes every code, ticks included; only kEventInitialise
  // comes before them.
  if (ChooserActive()) {
    ChooserEvent(code);
    return 0;
  }
  if (ControlsCaptured()) {
    SendToLeft(CapturingPage(), code);
    return 0;
  }
  if (code == kKeyDirectTo) {
    DirectToKey();
  } else if (code == kKeyMessage) {
    MsgKey();
  } else if (code == kEventTick) {
    Tick();
  } else if (code == kKeyPullScan) {
    PullScan();
  } else if (IsLeftSideCode(code)) {
    LeftSideCode(code);
  } else if (IsRightSideCode(code)) {
    CloseMsgIfOpen();
    OfferRight(code);
  }
  return 0;
}

void ResetPageDispatcher() { Dispatch(kEventInitialise); }

void SelectLeftGroup(LeftGroup type, int32_t nav_page) {
  MakeLeftGroup(type);
  if (type == kLeftNav) SetNavPage(kWindowLeft, nav_page);
  ArrangePages();
}

void SelectRightGroup(RightGroup type, int32_t nav_page) {
  int32_t current = RightGroupType();
  // A waypoint page being replaced is told it was left by direct selection, even when the same
  // group is selected again.
  if (IsWaypointPage(current)) SendToRight(current, kEventLeftByDirectSelection);
  int i = RightGroupIndex(type);
  if (i >= 0) SetRightIndex(i);
  if (type == kRightNav) SetNavPage(kWindowRight, nav_page);
  ArrangePages();
}

WaypointRef CurrentRightWaypoint() {
  const int i = RightIndex();
  // An out-of-range index, or a group without a current function, answers the empty reference.
  if (i < 0 || i >= kGroupsPerWindow || g_right_groups[i].current == nullptr) return {nullptr, 0};
  return g_right_groups[i].current();
}

void ShowWaypointPage(WaypointRef ref, bool save) {
  if (save) SaveScreen();
  // Groups are asked in table order, and the first whose show answers true ends the search.
  for (const PageGroup& g : g_right_groups) {
    if (g.show != nullptr && g.show(ref)) return;
  }
}

#include "runtime/cursor_check.h"

#include <atomic>

#include "core/key_event.h"
#include "core/page_services.h"
#include "display/screen_buffer.h"
#include "runtime/dispatcher_state.h"
#include "runtime/page_groups.h"

namespace {

constexpr int kModeRow = kScreenRows - 1;
constexpr int kLeftMarkColumn = 1;
constexpr int kRightMarkColumn = 18;
constexpr char kMark[] = "CRSR";
constexpr int kMarkLength = 4;

std::atomic<uint32_t> g_desyncs{0};

bool ShowsMark(int column) {
  for (int i = 0; i < kMarkLength; ++i) {
    if (GetChar(kModeRow, column + i) != static_cast<uint8_t>(kMark[i])) return false;
    if ((GetAttr(kModeRow, column + i) & kAttrInverse) == 0) return false;
  }
  return true;
}

}  // namespace

void CheckCursorMarks() {
  const DispatcherState& d = Dispatcher();
  // Both windows on NAV 5 or NAV 1 share one picture; the map cursors are off there.
  if (d.combined_map.load(std::memory_order_relaxed) != 0 ||
      d.combined_nav1.load(std::memory_order_relaxed) != 0) {
    return;
  }
  // A page holding every control (a question or a confirmation over the screen) takes the
  // knobs itself; the masks of the pages behind it do not matter until it lets go.
  if (ControlsCaptured()) return;
  const int32_t left = LeftGroupType();
  const int32_t right = RightGroupType();
  uint32_t found = 0;
  if (LeftAccepts(left, kKeyLeftOuterForward) && !ShowsMark(kLeftMarkColumn)) ++found;
  // With MSG open the left page covers the whole screen.
  // A page may cover its own cursor (the SUP page's reference preview); the outer knob does
  // nothing under it.
  const bool right_covered = RightCoversCursor(right);
  if (left != kLeftMsg && !right_covered && RightAccepts(right, kKeyRightOuterForward) &&
      !ShowsMark(kRightMarkColumn)) {
    ++found;
  }
  if (found != 0) g_desyncs.fetch_add(found, std::memory_order_relaxed);
}

uint32_t CursorDesyncs() { return g_desyncs.load(std::memory_order_relaxed); }

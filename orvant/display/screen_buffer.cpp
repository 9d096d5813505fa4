/*
 * Keeps the navigator's character screen as three module-level buffers plus the arrangement
 * published with the screen. Pages on the worker write the back buffer through the text
 * primitives. The primitives clip to the 7x23 grid and count each write that does not fit. Publish
 * copies the back buffer and a fresh arrangement into the published pair in one hold of the screen
 * lock, and readers take copies of that pair under the same lock. The save buffer holds a copy of
 * the published screen, which RestoreScreen puts back into both the published and the back buffer.
 */
#include "display/screen_buffer.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "display/screen_arrangement.h"
#include "platform/platform.h"

namespace {

ScreenBuffer g_back;       // worker
ScreenBuffer g_published;  // shared, under g_screen_lock
ScreenBuffer g_saved;      // worker
ScreenArrangement g_published_arrangement;  // shared, under g_screen_lock
ArrangementSource g_arrangement_source = nullptr;
plat::Lock* g_screen_lock = nullptr;
// Writes the screen could not hold: written by the worker, read by the inspection probe.
std::atomic<uint32_t> g_off_screen_writes{0};

// Relaxed order is enough because the counter is read on its own and orders no other data.
void CountOffScreen() { g_off_screen_writes.fetch_add(1, std::memory_order_relaxed); }

bool ValidCell(int row, int col) {
  return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenColumns;
}

// There is no bounds check, so callers pass a position that ValidCell accepted or that was
// clamped. For example, row 2, column 5 is index 2*23+5 = 51.
ScreenCell& BackCell(int row, int col) { return g_back.cells[row * kScreenColumns + col]; }

// The lock exists from module initialisation to shutdown; before that nothing else runs, so
// copies are made without it.
void LockScreen() {
  if (g_screen_lock != nullptr) plat::EnterLock(g_screen_lock);
}
void UnlockScreen() {
  if (g_screen_lock != nullptr) plat::LeaveLock(g_screen_lock);
}

ScreenArrangement DescribeArrangement() {
  // With no source set, the default arrangement is used.
  return g_arrangement_source != nullptr ? g_arrangement_source() : ScreenArrangement{};
}

void FillBlankBuffer(ScreenBuffer* b) {
  const ScreenCell blank = BlankCell();
  for (ScreenCell& c : b->cells) c = blank;
}

// This object is constructed during static initialisation, after the three buffers defined above
// it. So even a copy taken before BlankPublishedBuffer sees blank cells.
struct BlankAtLoad {
  BlankAtLoad() {
    FillBlankBuffer(&g_back);
    FillBlankBuffer(&g_published);
    FillBlankBuffer(&g_saved);
  }
} g_blank_at_load;

}  // namespace

void EnterScreenLock() { LockScreen(); }
void LeaveScreenLock() { UnlockScreen(); }

ScreenCell BlankCell() {
  ScreenCell c{};
  c.text_colour = kDefaultTextColour;
  c.background_colour = kDefaultBackgroundColour;
  c.character = ' ';
  c.attributes = 0;
  return c;
}

void FillBlank(ScreenBuffer* b) {
  if (b != nullptr) FillBlankBuffer(b);
}

bool CreateScreenLock() {
  if (g_screen_lock == nullptr) g_screen_lock = plat::CreateLock();
  return g_screen_lock != nullptr;
}

void DeleteScreenLock() {
  plat::DeleteLock(g_screen_lock);
  g_screen_lock = nullptr;
}

void BlankPublishedBuffer() {
  LockScreen();
  FillBlankBuffer(&g_published);
  UnlockScreen();
}

void CopyPublished(ScreenBuffer* out) {
  if (out == nullptr) return;
  LockScreen();
  std::memcpy(out, &g_published, sizeof g_published);
  UnlockScreen();
}

void CopyPublishedFrame(ScreenBuffer* out, ScreenArrangement* arrangement) {
  if (out == nullptr || arrangement == nullptr) return;
  LockScreen();
  std::memcpy(out, &g_published, sizeof g_published);
  *arrangement = g_published_arrangement;
  UnlockScreen();
}

void SetArrangementSource(ArrangementSource source) { g_arrangement_source = source; }

void ResetScreenBuffers() {
  LockScreen();
  FillBlankBuffer(&g_back);
  FillBlankBuffer(&g_published);
  FillBlankBuffer(&g_saved);
  g_published_arrangement = ScreenArrangement{};
  UnlockScreen();
}

void PublishArrangement() {
  const ScreenArrangement arrangement = DescribeArrangement();
  LockScreen();
  g_published_arrangement = arrangement;
  UnlockScreen();
}

const ScreenBuffer& BackBuffer() { return g_back; }
ScreenBuffer& MutableBackBuffer() { return g_back; }

void PutText(int row, int col, uint32_t attr, const char* format, ...) {
  if (format == nullptr) return;
  char text[kMaxTextChars + 1];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n <= 0 || text[0] == '\0') return;
  // The check runs before clamping and uses the full formatted length n. For example, row 3,
  // column 20 with "ABCDE" counts once and then writes A, B and C into columns 20-22.
  if (!ValidCell(row, col) || col + n > kScreenColumns) CountOffScreen();
  if (row < 0) row = 0;
  if (row >= kScreenRows) row = kScreenRows - 1;
  if (col < 0) col = 0;
  for (int i = 0; text[i] != '\0' && col < kScreenColumns; ++i, ++col) {
    ScreenCell& c = BackCell(row, col);
    c.character = static_cast<uint8_t>(text[i]);
    c.attributes = attr;
  }
}

void SetAttr(int row, int col, int count, uint32_t attr) {
  if (count <= 0) return;
  if (!ValidCell(row, col)) {
    CountOffScreen();
    return;
  }
  int first = row * kScreenColumns + col;
  // The range runs row-major across rows. For example, (6, 20) with count 5 gives cells 158-162;
  // the end is clipped to 161, so cells 158-160 are set and one off-screen write is counted.
  int last = first + count;
  if (last > kScreenCells) {
    CountOffScreen();
    last = kScreenCells;
  }
  for (int i = first; i < last; ++i) g_back.cells[i].attributes = attr;
}

uint32_t GetAttr(int row, int col) { return ValidCell(row, col) ? BackCell(row, col).attributes : 0; }

uint8_t GetChar(int row, int col) { return ValidCell(row, col) ? BackCell(row, col).character : 0; }

void PutChar(int row, int col, uint8_t ch) {
  if (ValidCell(row, col)) {
    BackCell(row, col).character = ch;
  } else {
    CountOffScreen();
  }
}

uint32_t OffScreenWrites() { return g_off_screen_writes.load(std::memory_order_relaxed); }

void ReadText(int row, int first, int last, char* dst) {
  if (dst == nullptr) return;
  int n = 0;
  if (row >= 0 && row < kScreenRows) {
    if (first < 0) first = 0;
    // Only the low end of first and the high end of last are clipped. For example, (2, -3, 30)
    // copies all 23 columns plus the terminator.
    if (last >= kScreenColumns) last = kScreenColumns - 1;
    for (int col = first; col <= last; ++col) dst[n++] = static_cast<char>(BackCell(row, col).character);
  }
  dst[n] = '\0';
}

void Publish() {
  // The source is asked before the lock is taken, so the lock is held for the copy alone.
  const ScreenArrangement arrangement = DescribeArrangement();
  LockScreen();
  std::memcpy(&g_published, &g_back, sizeof g_back);
  g_published_arrangement = arrangement;
  UnlockScreen();
}

void InitBackBuffer() {
  LockScreen();
  // The worker starts drawing over the screen already shown rather than over a blank one.
  std::memcpy(&g_back, &g_published, sizeof g_back);
  UnlockScreen();
}

void ClearScreen() {
  // Colours are left as they are, so cell (0,0) keeps the screen's colours.
  for (ScreenCell& c : g_back.cells) {
    c.character = ' ';
    c.attributes = 0;
  }
}

void SaveScreen() { SaveScreenTo(&g_saved); }
void RestoreScreen() { RestoreScreenFrom(&g_saved); }

void SaveScreenTo(ScreenBuffer* b) {
  if (b == nullptr) return;
  LockScreen();
  // This saves the published buffer, not the back buffer, so back-buffer writes not yet published
  // are not saved.
  std::memcpy(b, &g_published, sizeof *b);
  UnlockScreen();
}

void RestoreScreenFrom(const ScreenBuffer* b) {
  if (b == nullptr) return;
  const ScreenArrangement arrangement = DescribeArrangement();
  LockScreen();
  // The published buffer, its arrangement and the back buffer all change in one hold of the lock.
  // A copy taken under the lock therefore never pairs the restored screen with the old
  // arrangement.
  std::memcpy(&g_published, b, sizeof g_published);
  g_published_arrangement = arrangement;
  std::memcpy(&g_back, b, sizeof g_back);
  UnlockScreen();
}

#include "ident_typing.h"

#include <cctype>

namespace trainer {
namespace {

constexpr int kRing = 36;  // A..Z then 0..9

// Position in the ring, or -1 for a character outside it (blank, "-").
int RingIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return 26 + (c - '0');
  return -1;
}

bool Inverse(char attr) { return attr == 'I' || attr == 'X'; }

// The typing cell: the first blinking inverse cell of the page rows, else the first inverse one.
bool FindCursor(const ScreenCells& s, int* row, int* column) {
  for (char wanted : {'X', 'I'})
    for (int r = 0; r < kPageRows && r < static_cast<int>(s.attrs.size()); ++r)
      for (int c = 0; c < static_cast<int>(s.attrs[r].size()); ++c)
        if (s.attrs[r][c] == wanted && Inverse(wanted) && r < static_cast<int>(s.chars.size()) &&
            c < static_cast<int>(s.chars[r].size())) {
          *row = r;
          *column = c;
          return true;
        }
  return false;
}

}  // namespace

TypingStep NextTypingStep(const ScreenCells& screen, char wanted) {
  TypingStep step;
  int target = RingIndex(static_cast<char>(std::toupper(static_cast<unsigned char>(wanted))));
  int row = 0, column = 0;
  if (target < 0 || !FindCursor(screen, &row, &column)) return step;
  if (column == kLeftWindowColumns) return step;  // the divider
  step.window = column < kLeftWindowColumns ? TypingWindow::Left : TypingWindow::Right;
  // A field shown whole in one attribute (a proposed ident blinking, a plan line in inverse)
  // is not being typed yet: the first step of the inner knob starts the typing.
  const std::string& letters = screen.attrs[row];
  if (column + 1 < static_cast<int>(letters.size()) && letters[column + 1] == letters[column]) {
    step.inner = 1;
    return step;
  }
  int now = RingIndex(screen.chars[row][column]);
  int forward = 0, back = 0;
  if (now < 0) {
    forward = target + 1;      // the first step forward shows "A"
    back = kRing - target;     // the first step back shows "9"
  } else {
    forward = (target - now + kRing) % kRing;
    back = (now - target + kRing) % kRing;
  }
  if (forward == 0 || back == 0) return step;  // already there
  step.inner = forward <= back ? 1 : -1;
  return step;
}

}  // namespace trainer

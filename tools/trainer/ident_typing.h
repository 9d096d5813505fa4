// Typing an ident from the keyboard: the trainer turns the knob for the pilot.
//
// The navigator takes idents character by character: the inner knob of the window whose
// cursor is on steps the character under the cursor through the ring A..Z, 0..9 (a blank or
// "-" enters the ring at "A" forward, at "9" back), and the outer ring moves to the next
// character. The trainer finds the character being typed on the published screen (the cell in
// blinking inverse, else the first inverse cell of the page windows) and answers one knob step
// at a time, reading the screen again after each, until the wanted character shows. A field
// shown whole in one attribute (the Direct-To page's proposal, an FPL line under the cursor)
// is not being typed yet: one step forward starts the typing there.
// Pure; any thread.
#pragma once

#include <string>
#include <vector>

namespace trainer {

// The published screen: one string of characters and one of attribute letters (simhost's
// `attrs` letters: 'I' inverse, 'X' blink and inverse, ...) per row.
struct ScreenCells {
  std::vector<std::string> chars;
  std::vector<std::string> attrs;
};

enum class TypingWindow { None, Left, Right };

struct TypingStep {
  TypingWindow window = TypingWindow::None;  // None: no cursor to type into
  int inner = 0;                             // +1 forward, -1 back, 0: the character is there
};

constexpr int kLeftWindowColumns = 11;   // columns 0..10; column 11 is the divider
constexpr int kPageRows = 6;             // rows 0..5; row 6 is the mode line
constexpr int kMaxStepsPerCharacter = 40;

// Letters are taken in upper case; anything but A-Z and 0-9 gives window None.
TypingStep NextTypingStep(const ScreenCells& screen, char wanted);

}  // namespace trainer

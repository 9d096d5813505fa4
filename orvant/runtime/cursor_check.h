// The cursor check: after every control code and every periodic step in Operating, a window whose
// page takes its outer knob (a cursor is on and the knob moves it) must show that cursor: "CRSR"
// in inverse on the mode line of that window (left columns 1-4, right columns 18-21). A page
// that keeps the outer knob while the mark is gone leaves the pilot turning a cursor he cannot
// see, and the knob no longer changes the page group. The SUP page's reference preview is the
// one state where the mark is covered while the knob stays the page's: the knob does nothing
// under it, and the check leaves it alone.
//
// Worker thread; the count may be read from any thread (the inspection probe).
#pragma once

#include <cstdint>

// Looks at the back buffer and the pages on view; counts each window found out of step.
void CheckCursorMarks();

// Windows found out of step since module load.
uint32_t CursorDesyncs();

// The navigator's controls as `key NAME` clicks them: the centre of the control's mouse box on
// the "Orvant" gauge (design pixels) and the click kind. A knob's right half steps forward
// ("+"), its left half backward ("-"); a right click works the outer ring, a left click the
// inner knob.
#pragma once

#include <cstdint>

namespace host {

struct KeyBinding {
  const char* name;
  int x, y;        // centre of the box
  uint32_t click;  // MOUSE_LEFTSINGLE or MOUSE_RIGHTSINGLE
};

// nullptr for an unknown name.
const KeyBinding* FindKeyBinding(const char* name);
// All bindings; *count receives their number.
const KeyBinding* KeyBindings(int* count);

// Click kinds by script name: left, right, wheelup, wheeldown. 0 for an unknown name.
uint32_t ClickKindByName(const char* name);

}  // namespace host

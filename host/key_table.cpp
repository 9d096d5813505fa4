#include "key_table.h"

#include <cstring>

#include "gauge_interface.h"

namespace host {
namespace {

constexpr uint32_t kL = MOUSE_LEFTSINGLE;
constexpr uint32_t kR = MOUSE_RIGHTSINGLE;

// The navigator's boxes are (x, y, width, height); the click point is their centre,
// (x + width/2, y + height/2).
constexpr int C(int origin, int size) { return origin + size / 2; }

const KeyBinding kBindings[] = {
    {"power", C(381, 12), C(20, 12), kL},          // power knob 381,20,12,12
    {"dimmer", C(369, 12), C(20, 12), kL},         // left of it 369,20,12,12
    {"brighter", C(393, 12), C(20, 12), kL},       // right of it 393,20,12,12
    {"right-outer+", C(407, 27), C(83, 51), kR},   // right knob, right half 407,83,27,51
    {"right-outer-", C(339, 37), C(83, 51), kR},   // right knob, left half 339,83,37,51
    {"right-inner+", C(407, 27), C(83, 51), kL},
    {"right-inner-", C(339, 37), C(83, 51), kL},
    {"left-outer+", C(63, 37), C(83, 51), kR},     // left knob, right half 63,83,37,51
    {"left-outer-", C(2, 36), C(83, 51), kR},      // left knob, left half 2,83,36,51
    {"left-inner+", C(63, 37), C(83, 51), kL},
    {"left-inner-", C(2, 36), C(83, 51), kL},
    {"right-crsr", C(376, 20), C(56, 10), kL},     // 376,56,20,10
    {"left-crsr", C(42, 22), C(56, 10), kL},       // 42,56,22,10
    {"ent", C(304, 23), C(119, 12), kL},           // 304,119,23,12
    {"clr", C(256, 22), C(121, 10), kL},           // 256,121,22,10
    {"dto", C(208, 23), C(118, 13), kL},           // 208,118,23,13
    {"pull-scan", C(385, 12), C(106, 12), kL},     // 385,106,12,12
    {"msg", C(112, 21), C(120, 11), kL},           // 112,120,21,11
};

}  // namespace

const KeyBinding* FindKeyBinding(const char* name) {
  for (const KeyBinding& k : kBindings)
    if (std::strcmp(k.name, name) == 0) return &k;
  return nullptr;
}

const KeyBinding* KeyBindings(int* count) {
  *count = static_cast<int>(sizeof kBindings / sizeof kBindings[0]);
  return kBindings;
}

uint32_t ClickKindByName(const char* name) {
  if (std::strcmp(name, "left") == 0) return MOUSE_LEFTSINGLE;
  if (std::strcmp(name, "right") == 0) return MOUSE_RIGHTSINGLE;
  if (std::strcmp(name, "wheelup") == 0) return MOUSE_WHEEL_UP;
  if (std::strcmp(name, "wheeldown") == 0) return MOUSE_WHEEL_DOWN;
  return 0;
}

}  // namespace host

/*
 * Asks the module returned by ProbeModule(true) to fill fixed 64x64 character and attribute
 * buffers. It then writes the rows twice, first as characters and then as attribute letters. Last,
 * it appends the state line from the module returned by ProbeModule(false), when there is one.
 */
#include "screen_dump.h"

#include <vector>

#include "screen_text.h"
#include "simulator.h"

namespace trainer {
namespace {

constexpr int kMaxCells = 64 * 64;
constexpr int kMaxSide = 64;

}  // namespace

std::string PublishedScreenText() {
  host::LoadedModule* m = host::ProbeModule(true);
  if (m == nullptr) return {};
  std::vector<unsigned char> chars(kMaxCells);
  std::vector<uint32_t> attrs(kMaxCells);
  int rows = 0, columns = 0;
  int n = m->probe_screen(chars.data(), attrs.data(), kMaxCells, &rows, &columns);
  // Rejecting rows*columns above n keeps every index r*columns+c below the count the module
  // reported, which is itself at most kMaxCells.
  if (n <= 0 || n > kMaxCells || rows <= 0 || columns <= 0 || rows > kMaxSide ||
      columns > kMaxSide || rows * columns > n)
    return {};
  std::string out;
  for (int r = 0; r < rows; ++r) {
    out += '|';
    for (int c = 0; c < columns; ++c) host::AppendScreenChar(chars[r * columns + c], &out);
    out += "|\n";
  }
  for (int r = 0; r < rows; ++r) {
    out += '|';
    for (int c = 0; c < columns; ++c) out += host::AttributeLetter(attrs[r * columns + c]);
    out += "|\n";
  }
  if (host::LoadedModule* s = host::ProbeModule(false)) {
    char buf[256] = {};
    int len = s->probe_state(buf, static_cast<int>(sizeof buf));
    if (len < 0) len = 0;
    if (len > static_cast<int>(sizeof buf) - 1) len = static_cast<int>(sizeof buf) - 1;
    out.append(buf, static_cast<size_t>(len));
    out += '\n';
  }
  return out;
}

}  // namespace trainer

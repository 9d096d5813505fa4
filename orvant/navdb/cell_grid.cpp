// CellGrid: one list of global indexes per one-degree cell, all lists in one array.
#include "navdb/cell_grid.h"

#include <cmath>
#include <new>
#include <vector>

#include "navdb/unfilled_vector.h"

namespace {

// Worker thread. Cell c's list is g_items[g_starts[c] .. g_starts[c + 1]); g_starts is empty
// until the first entry (every list empty).
std::vector<uint32_t> g_starts;
UnfilledVector<GlobalIndex> g_items;
uint32_t g_revision = 0;

bool HaveStarts() {
  if (!g_starts.empty()) return true;
  try {
    g_starts.assign(kCellCount + 1, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

int CellColumnOf(double lon) {
  if (!std::isfinite(lon)) return 0;
  if (lon < 0) lon += 360.0;
  // The usual case, without the library: trunc and fmod of a non-negative whole number.
  if (lon >= 0.0 && lon < 1e9) return static_cast<int>(lon) % kCellColumns;
  // Bring any longitude (also out of range, or -1e-20 which becomes 360.0) onto 0..359.
  double column = std::fmod(std::trunc(lon), 360.0);
  if (column < 0) column += 360.0;
  return static_cast<int>(column) % kCellColumns;
}

int CellRowOf(double lat) {
  if (!std::isfinite(lat)) return 0;
  double row = std::trunc(lat + 90.0);
  if (row < 0) return 0;
  if (row > kCellRows - 1) return kCellRows - 1;
  return static_cast<int>(row);
}

CellList CellAtIndex(int column, int row) {
  if (row < 0 || row >= kCellRows) return CellList{nullptr, 0};
  column %= kCellColumns;
  if (column < 0) column += kCellColumns;
  return CellAtNumber(row * kCellColumns + column);
}

CellList CellAt(double lon, double lat) { return CellAtIndex(CellColumnOf(lon), CellRowOf(lat)); }

int CellNumberOf(double lon, double lat) { return CellRowOf(lat) * kCellColumns + CellColumnOf(lon); }

CellList CellAtNumber(int cell) {
  if (cell < 0 || cell >= kCellCount || g_starts.empty()) return CellList{nullptr, 0};
  const uint32_t begin = g_starts[static_cast<size_t>(cell)];
  const uint32_t end = g_starts[static_cast<size_t>(cell) + 1];
  if (end == begin) return CellList{nullptr, 0};
  return CellList{g_items.data() + begin, static_cast<int32_t>(end - begin)};
}

CellGridLists CellGridView() {
  if (g_starts.empty()) return CellGridLists{nullptr, nullptr};
  return CellGridLists{g_starts.data(), g_items.data()};
}

bool BuildCellGrid(const int32_t* cells, const GlobalIndex* globals, size_t count) {
  ClearCellGrid();
  if (count == 0) return true;
  try {
    g_starts.assign(kCellCount + 1, 0);
    g_items.resize(count);
  } catch (const std::bad_alloc&) {
    ClearCellGrid();
    return false;
  }
  // A stable counting sort by cell: the counts, their running sums as each list's end, then the
  // entries placed from the last, each list filled from its end (its start is left behind).
  for (size_t i = 0; i < count; ++i) ++g_starts[static_cast<size_t>(cells[i])];
  for (size_t c = 1; c < kCellCount; ++c) g_starts[c] += g_starts[c - 1];
  g_starts[kCellCount] = static_cast<uint32_t>(count);
  for (size_t i = count; i-- > 0;) g_items[--g_starts[static_cast<size_t>(cells[i])]] = globals[i];
  return true;
}

bool CellAppend(double lon, double lat, GlobalIndex global) {
  if (!HaveStarts()) return false;
  const size_t cell = static_cast<size_t>(CellNumberOf(lon, lat));
  try {
    g_items.insert(g_items.begin() + g_starts[cell + 1], global);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ++g_revision;
  for (size_t c = cell + 1; c <= kCellCount; ++c) ++g_starts[c];
  return true;
}

bool CellRemove(double lon, double lat, GlobalIndex global) {
  if (g_starts.empty()) return false;
  const size_t cell = static_cast<size_t>(CellNumberOf(lon, lat));
  for (uint32_t i = g_starts[cell]; i < g_starts[cell + 1]; ++i) {
    if (g_items[i] == global) {
      ++g_revision;
      g_items.erase(g_items.begin() + i);
      for (size_t c = cell + 1; c <= kCellCount; ++c) --g_starts[c];
      return true;
    }
  }
  return false;
}

uint32_t CellGridRevision() { return g_revision; }

void ClearCellGrid() {
  ++g_revision;
  std::vector<uint32_t>().swap(g_starts);
  UnfilledVector<GlobalIndex>().swap(g_items);
}

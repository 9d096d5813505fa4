// CellGrid: one list of global indexes per one-degree cell.
#include "navdb/cell_grid.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// Created on first use; the lists keep their order of entry. Worker thread.
std::vector<GlobalIndex>* g_cells = nullptr;
uint32_t g_revision = 0;

std::vector<GlobalIndex>* Cells() {
  if (!g_cells) g_cells = new (std::nothrow) std::vector<GlobalIndex>[kCellColumns * kCellRows];
  return g_cells;
}

std::vector<GlobalIndex>* CellOf(double lon, double lat) {
  std::vector<GlobalIndex>* cells = Cells();
  if (!cells) return nullptr;
  return &cells[CellNumberOf(lon, lat)];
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
  CellList out{nullptr, 0};
  if (row < 0 || row >= kCellRows || !g_cells) return out;
  column %= kCellColumns;
  if (column < 0) column += kCellColumns;
  const std::vector<GlobalIndex>& cell = g_cells[row * kCellColumns + column];
  if (!cell.empty()) {
    out.items = cell.data();
    out.count = static_cast<int32_t>(cell.size());
  }
  return out;
}

CellList CellAt(double lon, double lat) { return CellAtIndex(CellColumnOf(lon), CellRowOf(lat)); }

int CellNumberOf(double lon, double lat) { return CellRowOf(lat) * kCellColumns + CellColumnOf(lon); }

CellList CellAtNumber(int cell) {
  if (cell < 0 || cell >= kCellCount) return CellList{nullptr, 0};
  return CellAtIndex(cell % kCellColumns, cell / kCellColumns);
}

bool CellAppendAt(int cell, GlobalIndex global) {
  if (cell < 0 || cell >= kCellCount) return false;
  std::vector<GlobalIndex>* cells = Cells();
  if (!cells) return false;
  try {
    ++g_revision;
    cells[cell].push_back(global);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool ReserveCells(const uint32_t* counts) {
  std::vector<GlobalIndex>* cells = Cells();
  if (!cells) return false;
  try {
    for (int i = 0; i < kCellCount; ++i) {
      if (counts[i] != 0) cells[i].reserve(cells[i].size() + counts[i]);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CellAppend(double lon, double lat, GlobalIndex global) {
  std::vector<GlobalIndex>* cell = CellOf(lon, lat);
  if (!cell) return false;
  try {
    ++g_revision;
    cell->push_back(global);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CellRemove(double lon, double lat, GlobalIndex global) {
  if (!g_cells) return false;
  std::vector<GlobalIndex>* cell = CellOf(lon, lat);
  for (auto it = cell->begin(); it != cell->end(); ++it) {
    if (*it == global) {
      ++g_revision;
      cell->erase(it);
      return true;
    }
  }
  return false;
}

uint32_t CellGridRevision() { return g_revision; }

void ClearCellGrid() {
  ++g_revision;
  delete[] g_cells;
  g_cells = nullptr;
}

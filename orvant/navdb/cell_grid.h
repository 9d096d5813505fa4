// CellGrid: 360 x 181 one-degree cells, each a list of global indexes in the order entered.
// The lists lie one after another in one array (a cell's list starts where the one before it
// ends): the whole grid is laid out at once after a load (BuildCellGrid); entering or removing
// one record later moves the later lists along.
//
// The cell of a position has the longitude index trunc(lon) after adding 360 to a negative
// longitude, and the latitude index trunc(lat + 90). Positions outside the grid are brought onto
// it: a longitude index is taken modulo 360 (so -1e-20, which becomes 360.0, lands in column 0), a latitude
// index is clamped to 0..180, and a position that is not a number lands in cell (0, 0).
//
// Worker thread (readers on the simulator's thread hold the database lock).
#pragma once

#include <cfloat>
#include <cstdint>

#include "navdb/records.h"

constexpr int kCellColumns = 360;
constexpr int kCellRows = 181;

struct CellList {
  const GlobalIndex* items;  // nullptr when count is 0
  int32_t count;
};

int CellColumnOf(double lon);  // 0..359
int CellRowOf(double lat);     // 0..180

// The list of one cell by column (taken modulo 360) and row (an empty list outside 0..180).
CellList CellAtIndex(int column, int row);
// The list of the cell holding (lon, lat).
CellList CellAt(double lon, double lat);

// Appends global to the cell of (lon, lat); false when memory runs out.
bool CellAppend(double lon, double lat, GlobalIndex global);
// Removes the first occurrence of global from the cell of (lon, lat); false when absent.
bool CellRemove(double lon, double lat, GlobalIndex global);
// The number of a cell (row * 360 + column) for the position, and the cell's list by number
// (an empty list outside 0 .. kCellCount - 1).
constexpr int kCellCount = kCellColumns * kCellRows;
int CellNumberOf(double lon, double lat);
CellList CellAtNumber(int cell);
// CellNumberOf, worked out inline for a position on the globe (the walks over every record).
// Where double arithmetic is carried out wider (x87), the sum lat + 90 could truncate otherwise
// than CellNumberOf's once rounded to a double: there it is CellNumberOf itself.
inline int32_t CellNumberOfPosition(double lon, double lat) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  if (lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0) {
    const double column = lon < 0 ? lon + 360.0 : lon;
    return static_cast<int32_t>(lat + 90.0) * kCellColumns +
           static_cast<int32_t>(column) % kCellColumns;
  }
#endif
  return CellNumberOf(lon, lat);
}
// Every list at once, for a walk over the whole grid: cell c's list is
// items[starts[c] .. starts[c + 1]); starts is nullptr while every list is empty. Valid until the
// grid next changes.
struct CellGridLists {
  const uint32_t* starts;
  const GlobalIndex* items;
};
CellGridLists CellGridView();
// Replaces the whole grid by the entries (cells[i], globals[i]), i = 0..count-1, as if each
// global were appended to its cell in that order (every cell number inside 0 .. kCellCount - 1).
// false (and the grid empty) when memory runs out.
bool BuildCellGrid(const int32_t* cells, const GlobalIndex* globals, size_t count);

// Frees every cell list.
void ClearCellGrid();

// A number that changes with every change of the grid (entries appended or removed, the grid
// cleared), for the indexes built from it to tell whether they still match.
uint32_t CellGridRevision();

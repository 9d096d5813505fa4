// The position form of the SUP page's user waypoint creation: five rows of the right window
// (columns 12-22) with their editable cells, as the pilot dials them. Pure state and text; the
// SUP page draws and acts on it. Worker thread.
#pragma once

#include <cstdint>

constexpr int kSupFormFirstCol = 12;
constexpr int kSupFormCols = 11;  // columns 12-22
constexpr int kSupFormRows = 6;   // rows 1-5 used

// What an editable cell holds.
enum SupCellKind : int32_t {
  kCellIdentChar = 0,   // the ident ring A..Z 0..9
  kCellDigit = 1,       // 0 .. max
  kCellPair = 2,        // a two-cell group 00 .. max
  kCellNorthSouth = 3,  // N or S
  kCellEastWest = 4,    // E or W
};

struct SupCell {
  int col;
  SupCellKind kind;
  int max;
};

struct SupForm {
  char text[kSupFormRows][kSupFormCols + 1];  // rows 1-5, columns 12-22
  int row;                                     // selected row 1..5
  int cell;                                    // cell index within the row
  bool editing;                                // the row is in cell editing
};

// The row's editable cells (count in *n); nullptr for a row outside 1..5.
const SupCell* SupFormCells(int row, int* n);
// Every row to its template; row 4 selected.
void ResetSupForm(SupForm* f);
// One row back to its template.
void ResetSupFormRow(SupForm* f, int row);
// No editable cell of the row holds '-'.
bool SupFormRowComplete(const SupForm& f, int row);
// Sets every '-' of the row's editable cells to '0' (a pair to "00", a hemisphere stays).
void FillSupFormRow(SupForm* f, int row);
// Steps the cell under the cursor up (+1) or down (-1); rows 2-5 entering cell editing first
// reset every editable cell to '-'. Row 1 cells step through the ident ring.
void StepSupFormCell(SupForm* f, int step);

// The values of complete rows: latitude (row 4) and longitude (row 5) in degrees, south and
// west negative; the radial (row 2) in degrees and the distance (row 3) in nautical miles.
double SupFormLatitude(const SupForm& f);
double SupFormLongitude(const SupForm& f);
double SupFormRadial(const SupForm& f);
double SupFormDistanceNm(const SupForm& f);
// The reference ident typed on row 1, cut at its first blank or '-'.
void SupFormReference(const SupForm& f, char* out, int cap);

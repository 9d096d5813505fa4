/*
 * Keeps the text of the SUP creation form's five rows, together with a table per row of its
 * editable cells giving each cell's screen column, kind and top value. Knob steps and ENT fill-ins
 * change the cell text, and the readers turn the dialled text back into numbers. Cell and CellOf
 * map a screen column to a row-text index by subtracting column 12. Rows start from templates with
 * '-' in unset cells, and the readers treat any non-digit as 0.
 */
#include "pages/waypoints/sup_form.h"

#include <cstdio>
#include <cstring>

#include "display/screen_buffer.h"
#include "display/text_helpers.h"

namespace {

constexpr SupCell kRow1[] = {{18, kCellIdentChar, 0}, {19, kCellIdentChar, 0}, {20, kCellIdentChar, 0},
                             {21, kCellIdentChar, 0}, {22, kCellIdentChar, 0}};
// Radial "ddd.d": the pair at 17-18 runs 00..35 (hundreds and tens), then the units digit and the
// tenths after the point, so at most 359.9.
constexpr SupCell kRow2[] = {{17, kCellPair, 35}, {19, kCellDigit, 9}, {21, kCellDigit, 9}};
constexpr SupCell kRow3[] = {{16, kCellDigit, 9}, {17, kCellDigit, 9}, {18, kCellDigit, 9}, {20, kCellDigit, 9}};
// Latitude: hemisphere, degrees tens 0..8 and units, minutes tens 0..5 and units, then two digits
// after the minutes point.
constexpr SupCell kRow4[] = {{12, kCellNorthSouth, 0}, {14, kCellDigit, 8}, {15, kCellDigit, 9},
                             {17, kCellDigit, 5}, {18, kCellDigit, 9}, {20, kCellDigit, 9},
                             {21, kCellDigit, 9}};
// Longitude: the pair at 13-14 runs to 17, so with the units at 15 the degrees reach 179.
constexpr SupCell kRow5[] = {{12, kCellEastWest, 0}, {13, kCellPair, 17}, {15, kCellDigit, 9},
                             {17, kCellDigit, 5}, {18, kCellDigit, 9}, {20, kCellDigit, 9},
                             {21, kCellDigit, 9}};

char* Cell(SupForm* f, int row, int col) { return &f->text[row][col - kSupFormFirstCol]; }
char CellOf(const SupForm& f, int row, int col) { return f.text[row][col - kSupFormFirstCol]; }

// Dashes and blanks read as 0, so a reader never fails on an unfinished row.
int Digit(const SupForm& f, int row, int col) {
  char c = CellOf(f, row, col);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

int Pair(const SupForm& f, int row, int col) { return Digit(f, row, col) * 10 + Digit(f, row, col + 1); }

}  // namespace

// The counts here must match the lengths of the tables above.
const SupCell* SupFormCells(int row, int* n) {
  switch (row) {
    case 1: *n = 5; return kRow1;
    case 2: *n = 3; return kRow2;
    case 3: *n = 4; return kRow3;
    case 4: *n = 7; return kRow4;
    case 5: *n = 7; return kRow5;
    default: *n = 0; return nullptr;
  }
}

void ResetSupFormRow(SupForm* f, int row) {
  char deg = static_cast<char>(kCharDegree);
  // The template is built in a buffer one cell longer than needed, then only 11 cells are copied
  // and the row terminated.
  char t[kSupFormCols + 2] = {};
  switch (row) {
    case 1: std::snprintf(t, sizeof t, "REF:  -----"); break;
    case 2: std::snprintf(t, sizeof t, "RAD: ---.-%c", deg); break;
    case 3: std::snprintf(t, sizeof t, "DIS:---.-NM"); break;
    case 4: std::snprintf(t, sizeof t, "- --%c--.--'", deg); break;
    case 5: std::snprintf(t, sizeof t, "----%c--.--'", deg); break;
    default: return;
  }
  std::memcpy(f->text[row], t, kSupFormCols);
  f->text[row][kSupFormCols] = '\0';
}

void ResetSupForm(SupForm* f) {
  // Zeroing first leaves each row's last byte as the terminator, and the blanks make row 0 empty.
  std::memset(f, 0, sizeof *f);
  for (int row = 0; row < kSupFormRows; ++row) std::memset(f->text[row], ' ', kSupFormCols);
  for (int row = 1; row <= 5; ++row) ResetSupFormRow(f, row);
  f->row = 4;
}

bool SupFormRowComplete(const SupForm& f, int row) {
  int n = 0;
  const SupCell* cells = SupFormCells(row, &n);
  for (int i = 0; i < n; ++i) {
    // A pair needs both of its cells set. A row with no cells, outside 1..5, is never complete.
    if (CellOf(f, row, cells[i].col) == '-') return false;
    if (cells[i].kind == kCellPair && CellOf(f, row, cells[i].col + 1) == '-') return false;
  }
  return n > 0;
}

void FillSupFormRow(SupForm* f, int row) {
  int n = 0;
  const SupCell* cells = SupFormCells(row, &n);
  for (int i = 0; i < n; ++i) {
    // Hemisphere and ident cells are left as they are, so an unset hemisphere keeps the row
    // incomplete.
    if (cells[i].kind == kCellNorthSouth || cells[i].kind == kCellEastWest || cells[i].kind == kCellIdentChar)
      continue;
    if (*Cell(f, row, cells[i].col) == '-') *Cell(f, row, cells[i].col) = '0';
    if (cells[i].kind == kCellPair && *Cell(f, row, cells[i].col + 1) == '-') *Cell(f, row, cells[i].col + 1) = '0';
  }
}

void StepSupFormCell(SupForm* f, int step) {
  int n = 0;
  const SupCell* cells = SupFormCells(f->row, &n);
  if (cells == nullptr || f->cell < 0 || f->cell >= n) return;
  // The first step on rows 2-5 clears the whole row to dashes. Row 1 keeps its text so the
  // reference can be dialled from it.
  if (!f->editing && f->row >= 2) {
    for (int i = 0; i < n; ++i) {
      *Cell(f, f->row, cells[i].col) = '-';
      if (cells[i].kind == kCellPair) *Cell(f, f->row, cells[i].col + 1) = '-';
    }
  }
  f->editing = true;
  const SupCell& c = cells[f->cell];
  char* p = Cell(f, f->row, c.col);
  switch (c.kind) {
    case kCellIdentChar:
      *p = static_cast<char>(step > 0 ? NextIdentChar(static_cast<unsigned char>(*p))
                                      : PrevIdentChar(static_cast<unsigned char>(*p)));
      break;
    case kCellDigit:
      // A dash becomes '0' whichever way the knob turns. Otherwise the digit wraps in 0..max, e.g.
      // max 5 stepping down from '0' gives (0 - 1 + 6) % 6 = 5.
      if (*p == '-') {
        *p = '0';
      } else {
        *p = static_cast<char>('0' + ((*p - '0') + step + c.max + 1) % (c.max + 1));
      }
      break;
    case kCellPair: {
      int v = 0;
      // A pair with a dash becomes "00". Otherwise it wraps in 00..max, e.g. max 35 stepping up
      // from "35" gives 36 % 36 = "00".
      if (p[0] != '-' && p[1] != '-') v = ((p[0] - '0') * 10 + (p[1] - '0') + step + c.max + 1) % (c.max + 1);
      p[0] = static_cast<char>('0' + v / 10);
      p[1] = static_cast<char>('0' + v % 10);
      break;
    }
    case kCellNorthSouth:
      *p = (*p == '-' || *p == 'S') ? 'N' : 'S';
      break;
    case kCellEastWest:
      *p = (*p == '-' || *p == 'E') ? 'W' : 'E';
      break;
  }
}

// Degrees are joined as a positive angle, then negated for the southern or western hemisphere
// (joining negative degrees with positive minutes would move the point toward the equator).
double SupFormLatitude(const SupForm& f) {
  // Passes the dialled whole degrees, the whole minutes and the two digits after the minutes
  // point.
  double v = JoinDegrees(Digit(f, 4, 14) * 10 + Digit(f, 4, 15), Pair(f, 4, 17), Pair(f, 4, 20));
  return CellOf(f, 4, 12) == 'S' ? -v : v;
}

double SupFormLongitude(const SupForm& f) {
  double v = JoinDegrees(Pair(f, 5, 13) * 10 + Digit(f, 5, 15), Pair(f, 5, 17), Pair(f, 5, 20));
  return CellOf(f, 5, 12) == 'W' ? -v : v;
}

double SupFormRadial(const SupForm& f) {
  // Example: "RAD: 270.5" reads as 27 * 10 + 0 + 5 * 0.1 = 270.5 degrees.
  return Pair(f, 2, 17) * 10 + Digit(f, 2, 19) + Digit(f, 2, 21) * 0.1;
}

double SupFormDistanceNm(const SupForm& f) {
  // Example: "DIS:012.4NM" reads 0 * 100 + 1 * 10 + 2 + 0.4 = 12.4.
  return Digit(f, 3, 16) * 100 + Digit(f, 3, 17) * 10 + Digit(f, 3, 18) + Digit(f, 3, 20) * 0.1;
}

void SupFormReference(const SupForm& f, char* out, int cap) {
  // Copies at most 5 cells from column 18, fewer if cap is smaller, and leaves room for the
  // terminator.
  CopyChars(&f.text[1][18 - kSupFormFirstCol], out, cap - 1 < 5 ? cap - 1 : 5);
  CutAtBlank(out);
}

#include "display/overlays.h"

#include "display/cell_painter.h"
#include "display/screen_buffer.h"

// The map, the deviation indicator and the runway diagram are drawn by their own code when it
// arrives; until then the screen shows the page text alone.

void DrawMap(int, int, int, int, int) {}

void DrawDeviation(int, int, int) {}

void DrawRunwayDiagram(int, int, int, int, const RunwayRecord*, int, double) {}

void DrawAptRunwayDiagram(int, int, int, int) {}

void PaintCombinedMapLayout() {
  // Without the map the combined layout shows the rows as any other page does.
  for (int row = 0; row < kScreenRows; ++row) PaintCells(row, 0, kScreenColumns);
}

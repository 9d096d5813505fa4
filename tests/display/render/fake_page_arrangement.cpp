// Stand-ins for the worker's description of the page arrangement and the overlay drawings, so that the renderer
// tests choose the arrangement and see which overlay is drawn where.
#include "fake_page_arrangement.h"

#include "display/cell_painter.h"
#include "display/overlays.h"
#include "display/screen_buffer.h"

FakeArrangement& Arrangement() {
  static FakeArrangement a;
  return a;
}

std::vector<std::string>& OverlayCalls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {
std::string Join(std::initializer_list<int> v) {
  std::string s;
  for (int x : v) s += " " + std::to_string(x);
  return s;
}
}  // namespace

// The test's arrangement goes out with every Publish, as the worker's does.
struct SourceInit {
  SourceInit() { SetArrangementSource([] { return Arrangement(); }); }
} g_source_init;

void DrawMap(int x0, int w, int y0, int h, int combined) {
  OverlayCalls().push_back("map" + Join({x0, w, y0, h, combined}));
}
void DrawDeviation(int x0, int y0, int wide) {
  OverlayCalls().push_back("deviation" + Join({x0, y0, wide}));
}
void DrawRunwayDiagram(int, int, int, int, const RunwayRecord*, int, double) {}
void DrawAptRunwayDiagram(int x0, int w, int y0, int h) {
  OverlayCalls().push_back("runways" + Join({x0, w, y0, h}));
}
void PaintCombinedMapLayout() { OverlayCalls().push_back("combined"); }

// The element lists of installed gauges: what the panel table's element_list_* routines do.
//
// Every routine walks the tree from the element it is given (the element, then each child in
// its null-terminated next_element list, depth first; at most kMaxElementDepth levels and 64
// children each, so a looping list cannot hang the host). Install (resource handle = the host's
// InstalledGauge):
//   - static image: its bitmap from the module's resources (plat::LoadModuleBitmap); with
//     IMAGE_CREATE_DIBSECTION a memory surface of its size times the gauge's scale
//     (plat::CreateSurface) in hdc, with image_data.final_image->dim the surface size and bit 31
//     of the image flags (IMAGE_ON_SCREEN) set: the module clears it when it has drawn, asking
//     for a repaint, and the panel shows the surface as it was at the last such request;
//   - icon: num_icons bitmaps from resource_id on, one IMAGE_SET each in picon_data;
//   - string: a zeroed text buffer of max_string_length bytes when the module gave none.
// Update: an icon's picture = its callback's value (or its source token's), clamped to the
// pictures it has; a string's callback formats its text. Kill releases all of it.
// Simulator thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gauge_interface.h"
#include "platform/platform.h"

namespace host {

struct InstalledGauge;

constexpr int kMaxElementDepth = 32;

struct ElementRecord {
  ELEMENT_HEADER* element = nullptr;
  InstalledGauge* gauge = nullptr;
  // Static image: its bitmap and the IMAGE the module sees; surface when it has a device context.
  plat::Bitmap bitmap{};
  IMAGE final_image{};
  void* surface = nullptr;
  // What the panel shows of the surface: taken when the module has cleared bit 31 of the image
  // flags (IMAGE_ON_SCREEN), which the host then sets again, as the simulator repaints a
  // device-context element only on that request. Empty (nothing shown) until the first one.
  std::vector<uint32_t> shown;
  int shown_width = 0, shown_height = 0;
  // Icon: one bitmap and IMAGE_SET per picture; the picture shown.
  std::vector<plat::Bitmap> pictures;
  std::vector<IMAGE> picture_images;
  std::vector<IMAGE_SET> picture_sets;
  int picture = 0;
  // String: the buffer the host allocated (empty when the module owns it).
  std::vector<char> text_buffer;
};

UINT32 FSAPI ElementListQuery(ELEMENT_HEADER* element);
UINT32 FSAPI ElementListInstall(ELEMENT_HEADER* element, PVOID resource_file_handle);
UINT32 FSAPI ElementListInitialize(ELEMENT_HEADER* element);
UINT32 FSAPI ElementListUpdate(ELEMENT_HEADER* element);
UINT32 FSAPI ElementListGenerate(ELEMENT_HEADER* element, UINT32 phase);
UINT32 FSAPI ElementListPlot(ELEMENT_HEADER* element);
UINT32 FSAPI ElementListErase(ELEMENT_HEADER* element);
UINT32 FSAPI ElementListKill(ELEMENT_HEADER* element);

// After a frame's drawing: every device-context element of the gauge whose bit 31 the module
// cleared is taken onto the panel (its surface copied to shown) and the bit set again.
void TakeRedrawnSurfaces(const InstalledGauge* gauge);

// The host's record of an installed element; nullptr when it is not installed.
const ElementRecord* FindElementRecord(const ELEMENT_HEADER* element);
// Kills whatever is still installed for a gauge (a module that never called element_list_kill).
void ReleaseGaugeElements(const InstalledGauge* gauge);

// Calls fn for the element and every child, depth first, parents before children.
template <typename Fn>
void WalkElements(ELEMENT_HEADER* e, Fn&& fn, int depth = 0) {
  if (e == nullptr || depth >= kMaxElementDepth) return;
  fn(e);
  if (e->next_element == nullptr) return;
  for (int i = 0; i < 64 && e->next_element[i] != nullptr; ++i)
    WalkElements(e->next_element[i], fn, depth + 1);
}

}  // namespace host

/*
 * Gives gauge elements the host state that modules expect. g_elements holds one record per element
 * address. Install creates the bitmaps, IMAGE descriptors, surfaces and string buffers and writes
 * their addresses into the module's element structs. Kill clears those pointers in the element
 * before it frees the record. Update picks the icon picture and terminates strings.
 * TakeRedrawnSurfaces copies any surface the module asked to repaint into the shown pixels the
 * panel reads. Records are looked up by element pointer, so an element reached twice is installed
 * once.
 */
#include "elements.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "aircraft_model.h"
#include "fpu_mode.h"
#include "sim_state.h"

namespace host {
namespace {

// Node-based so that the IMAGE records handed to modules never move.
std::map<const ELEMENT_HEADER*, ElementRecord> g_elements;

// Rounds to the nearest pixel: 101 at scale 1.5 is 151.5, which becomes 152.
int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

void FillImage(IMAGE* img, const plat::Bitmap& bmp, int w, int h) {
  *img = IMAGE{};
  img->dim.x = w;
  img->dim.y = h;
  // Pitch is in bytes: 4 per pixel, with no row padding.
  img->pitch = w * 4;  // 32-bit pixels
  img->len = static_cast<UINT32>(w) * static_cast<UINT32>(h) * 4u;
  img->image = bmp.pixels;
}

void InstallOne(ELEMENT_HEADER* e, InstalledGauge* gauge) {
  // An element shared by two gauges keeps the first gauge's record and scale.
  if (g_elements.count(e) != 0) return;  // installed already (shared child)
  ElementRecord& r = g_elements[e];
  r.element = e;
  r.gauge = gauge;
  plat::Module* module =
      gauge != nullptr && gauge->module != nullptr ? gauge->module->handle : nullptr;
  // Without a gauge the scale is 1 and there is no module, so bitmaps are not loaded.
  double sx = gauge != nullptr ? gauge->scale_x : 1, sy = gauge != nullptr ? gauge->scale_y : 1;
  switch (e->element_type) {
    case ELEMENT_TYPE_STATIC_IMAGE: {
      auto* s = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e);
      if (module != nullptr)
        plat::LoadModuleBitmap(module, static_cast<int>(e->resource_id), &r.bitmap);
      int w = Scaled(r.bitmap.width, sx), h = Scaled(r.bitmap.height, sy);
      FillImage(&r.final_image, r.bitmap, w, h);
      s->image_data.final_image = &r.final_image;
      s->image_data.source_image = &r.final_image;
      // A surface is made only for a nonzero size. IMAGE_ON_SCREEN starts set, so nothing is shown
      // until the module clears it.
      if ((e->image_flags & IMAGE_CREATE_DIBSECTION) != 0 && w > 0 && h > 0) {
        r.surface = plat::CreateSurface(w, h);
        s->hdc = r.surface;
        s->hbmp = r.surface;
        e->image_flags |= IMAGE_ON_SCREEN;
      }
      break;
    }
    case ELEMENT_TYPE_ICON: {
      auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
      int count = icon->num_icons;
      if (count < 0) count = 0;
      // Bounds the allocations below whatever num_icons holds.
      if (count > 256) count = 256;
      size_t n = static_cast<size_t>(count);
      // These vectors are sized only here, so the IMAGE and IMAGE_SET addresses given to the
      // module stay valid until kill.
      r.pictures.resize(n);
      r.picture_images.resize(n);
      r.picture_sets.resize(n);
      for (size_t i = 0; i < n; ++i) {
        plat::Bitmap& b = r.pictures[i];
        if (module != nullptr)
          plat::LoadModuleBitmap(module, static_cast<int>(e->resource_id + i), &b);
        FillImage(&r.picture_images[i], b, Scaled(b.width, sx), Scaled(b.height, sy));
        r.picture_sets[i].final_image = &r.picture_images[i];
        r.picture_sets[i].source_image = &r.picture_images[i];
      }
      icon->picon_data = n > 0 ? r.picture_sets.data() : nullptr;
      break;
    }
    case ELEMENT_TYPE_STRING: {
      auto* str = reinterpret_cast<ELEMENT_STRING*>(e);
      if (str->string == nullptr) {
        size_t size = str->max_string_length;
        // Falls back to char_count plus one byte for the terminator, then keeps the size within
        // 1..4096 so it fits the UINT16 field.
        if (size == 0 && str->char_count > 0) size = static_cast<size_t>(str->char_count) + 1;
        if (size == 0) size = 1;
        if (size > 4096) size = 4096;
        r.text_buffer.assign(size, 0);
        str->string = r.text_buffer.data();
        str->max_string_length = static_cast<UINT16>(size);
      }
      break;
    }
    default:
      break;
  }
}

void KillOne(ELEMENT_HEADER* e) {
  auto it = g_elements.find(e);
  if (it == g_elements.end()) return;
  ElementRecord& r = it->second;
  if (e->element_type == ELEMENT_TYPE_STATIC_IMAGE) {
    auto* s = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e);
    s->image_data.final_image = nullptr;
    s->image_data.source_image = nullptr;
    s->hdc = nullptr;
    s->hbmp = nullptr;
  } else if (e->element_type == ELEMENT_TYPE_ICON) {
    reinterpret_cast<ELEMENT_ICON*>(e)->picon_data = nullptr;
  } else if (e->element_type == ELEMENT_TYPE_STRING && !r.text_buffer.empty()) {
    auto* str = reinterpret_cast<ELEMENT_STRING*>(e);
    str->string = nullptr;
    str->max_string_length = 0;
  }
  if (r.surface != nullptr) plat::DestroySurface(r.surface);
  plat::FreeBitmap(&r.bitmap);
  for (plat::Bitmap& b : r.pictures) plat::FreeBitmap(&b);
  g_elements.erase(it);
}

void UpdateOne(ELEMENT_HEADER* e) {
  auto it = g_elements.find(e);
  if (it == g_elements.end()) return;
  ElementRecord& r = it->second;
  if (e->element_type == ELEMENT_TYPE_ICON) {
    auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
    double v = 0;
    if (icon->update_cb != nullptr) {
      ModuleCallPrecision precision;
      v = icon->update_cb(icon);
    } else {
      v = TokenValue(Sim().aircraft, icon->source_var.id, Sim().now_ms);
    }
    icon->save_var = v;
    int count = static_cast<int>(r.pictures.size());
    int p = 0;
    // With 3 pictures, 1.7 gives 1 and 5 gives 2; NaN or values of 0 or less give 0.
    if (std::isfinite(v) && v > 0) p = v >= count ? count - 1 : static_cast<int>(v);
    // With no pictures, count - 1 is -1, which this turns into 0.
    r.picture = p < 0 ? 0 : p;
  } else if (e->element_type == ELEMENT_TYPE_STRING) {
    auto* str = reinterpret_cast<ELEMENT_STRING*>(e);
    if (str->update_cb != nullptr && str->string != nullptr) {
      {
        ModuleCallPrecision precision;
        str->update_cb(str);
      }
      // Writes the last byte of the buffer after the callback, whatever the callback wrote.
      if (str->max_string_length > 0) str->string[str->max_string_length - 1] = 0;  // never unterminated
    }
  }
}

}  // namespace

// Query, initialize, generate, plot and erase do nothing and return 0.
UINT32 FSAPI ElementListQuery(ELEMENT_HEADER*) { return 0; }

UINT32 FSAPI ElementListInstall(ELEMENT_HEADER* element, PVOID resource_file_handle) {
  auto* gauge = static_cast<InstalledGauge*>(resource_file_handle);
  HostWorkPrecision precision;
  WalkElements(element, [gauge](ELEMENT_HEADER* e) { InstallOne(e, gauge); });
  return 0;
}

UINT32 FSAPI ElementListInitialize(ELEMENT_HEADER*) { return 0; }

UINT32 FSAPI ElementListUpdate(ELEMENT_HEADER* element) {
  HostWorkPrecision precision;
  WalkElements(element, [](ELEMENT_HEADER* e) { UpdateOne(e); });
  return 0;
}

UINT32 FSAPI ElementListGenerate(ELEMENT_HEADER*, UINT32) { return 0; }
UINT32 FSAPI ElementListPlot(ELEMENT_HEADER*) { return 0; }
UINT32 FSAPI ElementListErase(ELEMENT_HEADER*) { return 0; }

UINT32 FSAPI ElementListKill(ELEMENT_HEADER* element) {
  // Children first, so that nothing outlives the record of its parent.
  std::vector<ELEMENT_HEADER*> order;
  WalkElements(element, [&order](ELEMENT_HEADER* e) { order.push_back(e); });
  for (auto it = order.rbegin(); it != order.rend(); ++it) KillOne(*it);
  return 0;
}

void TakeRedrawnSurfaces(const InstalledGauge* gauge) {
  for (auto& [element, r] : g_elements) {
    if (r.gauge != gauge || r.surface == nullptr) continue;
    ELEMENT_HEADER* e = r.element;
    // The bit still being set means the module has not drawn since the last take, so shown keeps
    // the older pixels.
    if ((e->image_flags & IMAGE_ON_SCREEN) != 0) continue;  // no repaint asked for
    int w = 0, h = 0, stride = 0;
    const uint32_t* px = plat::SurfacePixels(r.surface, &w, &h, &stride);
    // Copies row by row because the surface stride, counted in pixels, can exceed the width. If
    // there are no pixels, shown stays zeroed.
    r.shown.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int row = 0; row < h && px != nullptr; ++row)
      std::copy(px + static_cast<size_t>(row) * stride, px + static_cast<size_t>(row) * stride + w,
                r.shown.begin() + static_cast<size_t>(row) * w);
    r.shown_width = w;
    r.shown_height = h;
    e->image_flags |= IMAGE_ON_SCREEN;
  }
}

const ElementRecord* FindElementRecord(const ELEMENT_HEADER* element) {
  auto it = g_elements.find(element);
  return it == g_elements.end() ? nullptr : &it->second;
}

void ReleaseGaugeElements(const InstalledGauge* gauge) {
  // Elements are collected first because KillOne erases from g_elements, which would invalidate
  // the loop's iterator.
  std::vector<ELEMENT_HEADER*> left;
  for (auto& [e, r] : g_elements)
    if (r.gauge == gauge) left.push_back(r.element);
  for (ELEMENT_HEADER* e : left) KillOne(e);
}

}  // namespace host

/*
 * Sizes the character cells from the element and caches the fonts and the pens and brushes in
 * RenderState. Each set is rebuilt only when its key changes: the element size for the fonts, the
 * colour pair for the pens and brushes. ComputeCellSizes must run before EnsureFonts, which reads
 * cw, rh, sw and sh. A rebuild deletes the old objects first and adds one to its build counter.
 * ReleaseDrawingObjects deletes everything and clears both keys, so the next call rebuilds both
 * sets.
 */
#include "display/render_objects.h"

#include "display/screen_buffer.h"

namespace {
constexpr int kFontWeight = 500;
}  // namespace

void ComputeCellSizes(RenderState* r, int width, int height) {
  r->cw = width / kScreenColumns;
  // Three pixels are kept for the separator above the mode line; for example, a height of 220
  // gives rh = 217 / 7 = 31.
  r->rh = (height - 3) / kScreenRows;
  if (r->cw < 0) r->cw = 0;
  if (r->rh < 0) r->rh = 0;
  // Example: rh 31 gives sh = int(22.32 + 1) = 23, and cw 10 gives sw = int(6.7 + 1) = 7.
  r->sh = static_cast<int>(r->rh * 0.72 + 1);
  r->sw = static_cast<int>(r->cw * 0.67 + 1);
}

void EnsureFonts(RenderState* r, int width, int height) {
  if (width == r->font_width && height == r->font_height) return;
  plat::DeleteFont(r->main_font);
  plat::DeleteFont(r->small_font);
  r->main_font = nullptr;
  r->small_font = nullptr;
  // The size is recorded even when no font is made, so an element that is too small is not tried
  // again on each paint until its size changes.
  r->font_width = width;
  r->font_height = height;
  // A zero size would ask the platform for its default font; an element that small shows no
  // text at all instead.
  if (r->cw < 1 || r->rh < 1) return;
  r->main_font = plat::CreateFixedFont(r->rh, r->cw, kFontWeight);
  r->small_font = plat::CreateFixedFont(r->sh, r->sw, kFontWeight);
  ++r->font_builds;
}

void EnsurePensAndBrushes(RenderState* r, uint32_t text_colour, uint32_t background_colour) {
  if (r->pens_made && text_colour == r->pen_text_colour &&
      background_colour == r->pen_background_colour) {
    return;
  }
  plat::DeletePen(r->background_pen);
  plat::DeletePen(r->text_pen);
  plat::DeletePen(r->wide_text_pen);
  plat::DeleteBrush(r->text_brush);
  plat::DeleteBrush(r->background_brush);
  r->background_pen = plat::CreatePen(1, background_colour);
  r->text_pen = plat::CreatePen(1, text_colour);
  r->wide_text_pen = plat::CreatePen(2, text_colour);
  r->text_brush = plat::CreateBrush(text_colour);
  r->background_brush = plat::CreateBrush(background_colour);
  r->pens_made = true;
  r->pen_text_colour = text_colour;
  r->pen_background_colour = background_colour;
  ++r->pen_builds;
}

void ReleaseDrawingObjects(RenderState* r) {
  plat::DeleteFont(r->main_font);
  plat::DeleteFont(r->small_font);
  plat::DeletePen(r->background_pen);
  plat::DeletePen(r->text_pen);
  plat::DeletePen(r->wide_text_pen);
  plat::DeleteBrush(r->text_brush);
  plat::DeleteBrush(r->background_brush);
  r->main_font = r->small_font = nullptr;
  r->background_pen = r->text_pen = r->wide_text_pen = nullptr;
  r->text_brush = r->background_brush = nullptr;
  r->font_width = r->font_height = 0;
  r->pens_made = false;
}

// Paints the configuration screen (480 x 350 design pixels, drawn at any size) with the
// platform's canvas: the panel, its arrow pairs and labels, the texts, the R and S buttons with
// their lamps and the cover over S, the output and input markers, the OK lamp and the four hat
// roses. Simulator's thread (the pre-draw service).
#pragma once

#include "platform/platform.h"
#include "screen_view.h"

namespace padio {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 350;

// Draws v on a canvas of width x height pixels (the design picture scaled).
void DrawConfigScreen(plat::Canvas* c, int width, int height, const ScreenView& v);
// Releases the fonts, pens and brushes kept between paints.
void ReleaseScreenDrawing();

}  // namespace padio

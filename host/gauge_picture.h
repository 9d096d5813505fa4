// Paints an installed gauge as the simulator would show it and writes it as a PNG file.
//
// The picture has the gauge's installed size. Elements are painted in tree order (parents
// under their children): a static image's bitmap scaled to the gauge (nearest pixel), or its
// device-context surface as the module left it; an icon's current picture; a string element's
// text in its colours with the platform's fixed-pitch font, sized to its box. Images with the
// transparency flag leave their pure black pixels out; hidden images are skipped.
// Simulator thread only (reads module surfaces while module threads are settled).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct InstalledGauge;

// The gauge's pixels, 0x00RRGGBB, top row first, width x height (empty without a size).
std::vector<uint32_t> PaintGauge(const InstalledGauge* gauge, int* width, int* height);

// False (and a message) when the file cannot be written or the gauge has no size.
bool WriteGaugePng(const InstalledGauge* gauge, const std::string& file, std::string* error);

}  // namespace host

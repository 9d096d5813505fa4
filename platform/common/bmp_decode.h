// Decoding of uncompressed Windows bitmaps (1, 4, 8, 24 and 32 bits per pixel, bottom-up or
// top-down) into 32-bit 0x00RRGGBB pixels, top row first. Every size and offset is checked
// against the bytes present; anything else (compressed, truncated, absurd sizes) is refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace plat {

// A whole .bmp file: "BM" file header, then the bitmap. On success out->pixels is malloc'ed and
// freed with FreeBitmap.
bool DecodeBmpFile(const uint8_t* bytes, size_t size, Bitmap* out);

// A bitmap as stored in a Windows module's resources: the info header, the colour table, then
// the pixels (no file header).
bool DecodeDib(const uint8_t* bytes, size_t size, Bitmap* out);

}  // namespace plat

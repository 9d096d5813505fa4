// Uncompressed bitmap decoding (see bmp_decode.h).
#include "common/bmp_decode.h"

#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

constexpr int32_t kMaxSide = 16384;  // no gauge bitmap comes near; keeps allocations sane

// Little-endian reads. U32 casts the top byte first, so the shift into bit 31 is done unsigned.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// pixel_offset: where the pixels start counting from bytes, or 0 to take them right after the
// header and colour table.
bool Decode(const uint8_t* bytes, size_t size, size_t header_at, size_t pixel_offset, Bitmap* out) {
  // Testing header_at > size first keeps size - header_at from wrapping; 12 bytes is the smallest
  // header.
  if (!bytes || !out || header_at > size || size - header_at < 12) return false;
  const uint8_t* h = bytes + header_at;
  uint32_t header_size = U32(h);
  // The header must fit in the bytes present, so the reads up to h+36 in a 40-byte header stay
  // inside.
  if (header_size < 12 || header_size > size - header_at) return false;
  int32_t width, height;
  uint32_t bpp, compression = 0, colours_used = 0, entry_size = 4;
  if (header_size == 12) {  // the old core header: 16-bit sizes, 3-byte colour entries
    width = static_cast<int32_t>(U16(h + 4));
    // The 16-bit height is sign-extended so that a negative, top-down height survives.
    height = static_cast<int32_t>(static_cast<int16_t>(U16(h + 6)));
    bpp = U16(h + 10);
    entry_size = 3;
  } else {
    if (header_size < 40) return false;
    width = static_cast<int32_t>(U32(h + 4));
    height = static_cast<int32_t>(U32(h + 8));
    bpp = U16(h + 14);
    compression = U32(h + 16);
    colours_used = U32(h + 32);
  }
  // The planes field sits at 8 in the core header and at 12 in the info header, and it must be 1.
  if (U16(h + (header_size == 12 ? 8 : 12)) != 1) return false;  // planes
  if (compression != 0) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  bool top_down = height < 0;
  // INT32_MIN cannot be negated, so it is refused before the flip.
  if (height == INT32_MIN) return false;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;

  size_t palette_count = 0;
  if (bpp <= 8) {
    // Without a colours-used count the table is full size: 4 bpp gives 16 entries.
    palette_count = colours_used != 0 ? colours_used : (1u << bpp);
    if (palette_count > 256) return false;
  }
  size_t palette_at = header_at + header_size;
  if (palette_count * entry_size > size - palette_at) return false;
  const uint8_t* palette = bytes + palette_at;
  if (pixel_offset == 0) pixel_offset = palette_at + palette_count * entry_size;
  // Rows are padded to 4 bytes: width 3 at 24 bpp gives (72 + 31) / 32 * 4 = 12 bytes.
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  if (pixel_offset > size || stride * static_cast<size_t>(height) > size - pixel_offset) return false;

  auto* pixels = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * width * height));
  if (!pixels) return false;
  for (int32_t y = 0; y < height; ++y) {
    // Bottom-up data stores the last row first, so output row y reads stored row height-1-y.
    const uint8_t* row = bytes + pixel_offset + stride * static_cast<size_t>(top_down ? y : height - 1 - y);
    uint32_t* dst = pixels + static_cast<size_t>(y) * width;
    for (int32_t x = 0; x < width; ++x) {
      uint32_t index;
      switch (bpp) {
        case 1: index = (row[x >> 3] >> (7 - (x & 7))) & 1u; break;
        // At 4 bpp an even x takes the high nibble.
        case 4: index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu; break;
        case 8: index = row[x]; break;
        case 24: {
          const uint8_t* p = row + x * 3;
          dst[x] = (p[2] << 16) | (p[1] << 8) | p[0];
          continue;
        }
        default: {  // 32: blue, green, red, unused
          const uint8_t* p = row + x * 4;
          dst[x] = (p[2] << 16) | (p[1] << 8) | p[0];
          continue;
        }
      }
      // An index past the colour table becomes 0 rather than reading beyond it.
      if (index >= palette_count) {
        dst[x] = 0;
      } else {
        const uint8_t* e = palette + index * entry_size;
        dst[x] = (e[2] << 16) | (e[1] << 8) | e[0];
      }
    }
  }
  out->width = width;
  out->height = height;
  out->pixels = pixels;
  return true;
}

}  // namespace

bool DecodeBmpFile(const uint8_t* bytes, size_t size, Bitmap* out) {
  if (!bytes || size < 14 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  uint32_t offset = U32(bytes + 10);
  // The offset must leave room for the 14-byte file header plus at least a 12-byte core header.
  if (offset < 14 + 12 || offset > size) return false;
  return Decode(bytes, size, 14, offset, out);
}

// Pixel offset 0 makes Decode place the pixels right after the colour table.
bool DecodeDib(const uint8_t* bytes, size_t size, Bitmap* out) { return Decode(bytes, size, 0, 0, out); }

void FreeBitmap(Bitmap* b) {
  if (!b) return;
  std::free(b->pixels);
  // Resetting to empty lets a second FreeBitmap pass nullptr to free, which does nothing.
  b->pixels = nullptr;
  b->width = b->height = 0;
}

}  // namespace plat

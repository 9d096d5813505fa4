// The device context of a memory surface on posix: what the host hands a module's static-image
// element in place of an HDC.
//
// A module and the host each carry their own copy of the platform code, so this record is plain
// data only (no pointer into either copy's statics or code): both copies compile it from this
// one header and agree on its layout. The pixels are 32-bit 0x00RRGGBB words, top row first,
// which is cairo's RGB24 layout on a little-endian machine.
#pragma once

#include <cstdint>

namespace plat {

constexpr uint32_t kSurfaceMagic = 0x46525553u;  // "SURF": tells a surface from a stray pointer

struct PlatformSurface {
  uint32_t magic;    // kSurfaceMagic while the surface lives
  int32_t width;     // pixels
  int32_t height;    // pixels
  int32_t stride;    // pixels per row (cairo's stride for RGB24 at this width, in words)
  uint32_t* pixels;  // height * stride words, owned by the surface
};

// The surface behind a device context, or nullptr when dc is not a live surface.
PlatformSurface* SurfaceFromDC(void* dc);

}  // namespace plat

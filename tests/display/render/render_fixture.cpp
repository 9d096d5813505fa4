/*
 * Builds the fixture's fake gauge and test clock: a ScreenElement hangs a static-image face in the
 * gauge's element list, with the screen element drawing on a memory surface as its child.
 * RenderTest makes a virtual clock the host, resets the renderer and screen, and each PaintAfter
 * moves that clock before painting, so the tests read pixels back with Pixel.
 */
#include "render_fixture.h"

#include "display/display_reset.h"
#include "display/renderer.h"
#include "core/device_state.h"

uint32_t SurfaceColour(uint32_t c) {
  // Swaps the red and blue bytes, so 0x0B8012 becomes 0x12800B.
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

ScreenElement::ScreenElement(int width, int height)
    : width_(width), height_(height), dc_(plat::CreateSurface(width, height)) {
  image_.dim = {width, height};
  screen_.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  screen_.image_data.final_image = &image_;
  screen_.hdc = dc_;
  screen_.image_flags = IMAGE_USE_ERASE | IMAGE_USE_BRIGHT | IMAGE_CREATE_DIBSECTION;
  // The screen is the face's only child; the second slot stays null.
  children_[0] = reinterpret_cast<ELEMENT_HEADER*>(&screen_);
  face_.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  face_.next_element = children_;
  list_[0] = reinterpret_cast<ELEMENT_HEADER*>(&face_);
  gauge_.elements_list = list_;
}

ScreenElement::~ScreenElement() { plat::DestroySurface(dc_); }

uint32_t ScreenElement::Pixel(int x, int y) const {
  int w = 0, h = 0, stride = 0;
  const uint32_t* px = plat::SurfacePixels(dc_, &w, &h, &stride);
  // 0xFF000000 can never equal a masked pixel, so AnyPixel never matches off the surface and
  // AllPixels fails there.
  if (px == nullptr || x < 0 || y < 0 || x >= w || y >= h) return 0xFF000000u;
  // Masking the top byte lets results compare with 0x00RRGGBB colours.
  return px[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x)] &
         0xFFFFFF;
}

bool ScreenElement::AnyPixel(int left, int top, int right, int bottom, uint32_t rgb) const {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Pixel(x, y) == rgb) return true;
  return false;
}

bool ScreenElement::AllPixels(int left, int top, int right, int bottom, uint32_t rgb) const {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Pixel(x, y) != rgb) return false;
  return true;
}

void RenderTest::SetUp() {
  plat::DateTime start{2026, 3, 14, 6, 12, 0, 0, 0};
  clock_ = plat::CreateVirtualClock(start, start);
  ASSERT_NE(clock_, nullptr);
  plat::AttachHost(plat::VirtualClockHooks(clock_, "C:\\FS9\\FS9.EXE"));
  ResetDisplay();
  ResetScreen();
  SetDevice(kDeviceSelfTest, kLayoutSplit);
}

void RenderTest::TearDown() {
  ResetDisplay();
  // The host is detached before the clock whose hooks it holds is destroyed.
  plat::AttachHost(nullptr);
  plat::DestroyVirtualClock(clock_);
  ResetDeviceStatus();
}

void RenderTest::PaintAfter(ScreenElement* e, uint32_t ms) {
  plat::AdvanceBy(clock_, ms);
  PaintScreen(e->gauge());
}

void RenderTest::ResetScreen() {
  ClearScreen();
  // ClearScreen leaves cell colours as they were, so the defaults are set again here.
  ScreenCell& c = MutableBackBuffer().cells[0];
  c.text_colour = kDefaultTextColour;
  c.background_colour = kDefaultBackgroundColour;
  Publish();
}

void RenderTest::SetDevice(int32_t state, int32_t layout) {
  Device().state = state;
  Device().layout = layout;
}

// A screen element on a memory surface inside a fake gauge, a virtual clock, and the renderer,
// screen buffer and device state put back to a fresh module's before each test. Tests paint by
// moving the clock and calling the pre-draw service, then read the surface's pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/render_state.h"
#include "display/screen_buffer.h"
#include "gauge_interface.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"

// Pixels are read back as 0x00RRGGBB; the navigator's colours are 0x00BBGGRR.
uint32_t SurfaceColour(uint32_t colour_bgr);

class ScreenElement {
 public:
  ScreenElement(int width, int height);
  ~ScreenElement();
  ScreenElement(const ScreenElement&) = delete;
  ScreenElement& operator=(const ScreenElement&) = delete;

  GAUGEHDR* gauge() { return &gauge_; }
  ELEMENT_STATIC_IMAGE& screen() { return screen_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0x00RRGGBB at (x, y); 0xFF000000 off the surface.
  uint32_t Pixel(int x, int y) const;
  // Whether any pixel of the box (right/bottom excluded) has the colour.
  bool AnyPixel(int left, int top, int right, int bottom, uint32_t rgb) const;
  bool AllPixels(int left, int top, int right, int bottom, uint32_t rgb) const;

 private:
  int width_, height_;
  void* dc_;
  IMAGE image_{};
  ELEMENT_STATIC_IMAGE screen_{};
  ELEMENT_HEADER* children_[2]{};
  ELEMENT_STATIC_IMAGE face_{};
  ELEMENT_HEADER* list_[2]{};
  GAUGEHDR gauge_{};
};

class RenderTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Moves the virtual clock on by ms and runs the pre-draw service once.
  void PaintAfter(ScreenElement* e, uint32_t ms);
  // Blank screen in the default colours, published; device in state with layout mode.
  void ResetScreen();
  void SetDevice(int32_t state, int32_t layout);

  plat::VirtualClock* clock_ = nullptr;
};

// The drawing canvas on a memory surface: pixel conventions of lines, fills and text, and bad
// input that must draw nothing rather than fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr uint32_t kBlue = 0xFF0000;   // 0x00BBGGRR
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// A surface pixel (0x00RRGGBB) from a drawing colour (0x00BBGGRR).
uint32_t Px(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kW = 96, kH = 64;

  void SetUp() override {
    dc_ = plat::CreateSurface(kW, kH);
    ASSERT_NE(dc_, nullptr);
    Begin();
    plat::Brush* blue = plat::CreateBrush(kBlue);
    plat::FillRect(c_, 0, 0, kW, kH, blue);
    plat::DeleteBrush(blue);
  }
  void TearDown() override {
    End();
    plat::DestroySurface(dc_);
  }
  void Begin() {
    c_ = plat::CanvasFromDC(dc_);
    ASSERT_NE(c_, nullptr);
  }
  void End() {
    plat::ReleaseCanvas(c_);
    c_ = nullptr;
  }
  uint32_t At(int x, int y) {
    Flush();
    return pixels_[static_cast<size_t>(y) * stride_ + x] & 0xFFFFFF;
  }
  // The pixels as drawn so far; the canvas stays as it is.
  void Flush() {
    int w = 0, h = 0;
    pixels_ = plat::SurfacePixels(dc_, &w, &h, &stride_);
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
  }
  // Pixels of one colour inside a box (right/bottom excluded).
  int Count(uint32_t bgr, int left, int top, int right, int bottom) {
    Flush();
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        n += (pixels_[static_cast<size_t>(y) * stride_ + x] & 0xFFFFFF) == Px(bgr);
      }
    }
    return n;
  }
  // Every pixel of the box differs from the given colour.
  int CountOther(uint32_t bgr, int left, int top, int right, int bottom) {
    return (right - left) * (bottom - top) - Count(bgr, left, top, right, bottom);
  }

  void* dc_ = nullptr;
  plat::Canvas* c_ = nullptr;
  const uint32_t* pixels_ = nullptr;
  int stride_ = 0;
};

TEST(SurfaceTest, RefusesEmptySizesAndStartsBlack) {
  EXPECT_EQ(plat::CreateSurface(0, 10), nullptr);
  EXPECT_EQ(plat::CreateSurface(10, -1), nullptr);
  void* dc = plat::CreateSurface(7, 5);
  ASSERT_NE(dc, nullptr);
  int w = 0, h = 0, stride = 0;
  const uint32_t* p = plat::SurfacePixels(dc, &w, &h, &stride);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 5);
  EXPECT_GE(stride, 7);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) EXPECT_EQ(p[y * stride + x] & 0xFFFFFF, 0u) << x << "," << y;
  }
  plat::DestroySurface(dc);
}

TEST_F(CanvasTest, OnePixelLinesCoverOneRowOrColumnAndStopBeforeTheirEnd) {
  plat::Pen* pen = plat::CreatePen(1, kRed);
  plat::SelectPen(c_, pen);
  plat::MoveTo(c_, 10, 20);
  plat::LineTo(c_, 40, 20);  // horizontal: x 10..39 on row 20
  plat::MoveTo(c_, 60, 5);
  plat::LineTo(c_, 60, 30);  // vertical: y 5..29 in column 60
  plat::MoveTo(c_, 70, 40);
  plat::LineTo(c_, 70, 40);  // zero length: nothing
  plat::DeletePen(pen);

  EXPECT_EQ(Count(kRed, 0, 20, kW, 21), 30 + 1);  // the row, plus the vertical line crossing it
  EXPECT_EQ(Count(kRed, 0, 19, 50, 20), 0);
  EXPECT_EQ(Count(kRed, 0, 21, 50, 22), 0);
  EXPECT_EQ(At(10, 20), Px(kRed));
  EXPECT_EQ(At(39, 20), Px(kRed));
  EXPECT_EQ(At(40, 20), Px(kBlue));
  EXPECT_EQ(Count(kRed, 60, 0, 61, kH), 25);
  EXPECT_EQ(At(60, 30), Px(kBlue));
  EXPECT_EQ(At(70, 40), Px(kBlue));
}

TEST_F(CanvasTest, TwoPixelPenCoversTwoRowsAndDiagonalsAreConnected) {
  plat::Pen* wide = plat::CreatePen(2, kRed);
  plat::SelectPen(c_, wide);
  plat::MoveTo(c_, 10, 20);
  plat::LineTo(c_, 40, 20);
  plat::DeletePen(wide);
  int rows = 0;
  for (int y = 15; y < 26; ++y) rows += At(25, y) == Px(kRed);
  EXPECT_EQ(rows, 2);

  plat::Pen* thin = plat::CreatePen(1, kGreen);
  plat::SelectPen(c_, thin);
  plat::MoveTo(c_, 50, 10);
  plat::LineTo(c_, 80, 40);  // 45 degrees: one pixel per row, rows 10..39
  plat::DeletePen(thin);
  for (int y = 10; y < 40; ++y) EXPECT_EQ(Count(kGreen, 40, y, 90, y + 1), 1) << "row " << y;
  EXPECT_EQ(At(50, 10), Px(kGreen));
}

TEST_F(CanvasTest, FillRectIncludesLeftTopAndExcludesRightBottom) {
  plat::Brush* red = plat::CreateBrush(kRed);
  plat::FillRect(c_, 5, 6, 15, 12, red);
  plat::FillRect(c_, 50, 50, 40, 60, red);  // inverted: nothing
  plat::DeleteBrush(red);
  EXPECT_EQ(Count(kRed, 0, 0, kW, kH), 10 * 6);
  EXPECT_EQ(At(5, 6), Px(kRed));
  EXPECT_EQ(At(14, 11), Px(kRed));
  EXPECT_EQ(At(15, 6), Px(kBlue));
  EXPECT_EQ(At(5, 12), Px(kBlue));
}

TEST_F(CanvasTest, FilledTriangleHasBrushInsideAndPenOutline) {
  plat::Brush* green = plat::CreateBrush(kGreen);
  plat::Pen* red = plat::CreatePen(1, kRed);
  plat::SelectBrush(c_, green);
  plat::SelectPen(c_, red);
  const plat::Point tri[3] = {{10, 40}, {30, 10}, {50, 40}};  // pointing up
  plat::Polygon(c_, tri, 3);
  plat::DeleteBrush(green);  // deleting after use leaves the picture as it is
  plat::DeletePen(red);
  EXPECT_EQ(At(30, 30), Px(kGreen));
  EXPECT_EQ(At(30, 20), Px(kGreen));
  EXPECT_EQ(At(30, 40), Px(kRed));  // the base edge
  EXPECT_EQ(At(10, 40), Px(kRed));  // a corner
  EXPECT_EQ(At(12, 12), Px(kBlue));
  EXPECT_EQ(At(30, 41), Px(kBlue));
  EXPECT_EQ(Count(kGreen, 0, 41, kW, kH) + Count(kRed, 0, 41, kW, kH), 0);
}

TEST_F(CanvasTest, EllipseAndArcStayInsideTheirBox) {
  plat::Brush* green = plat::CreateBrush(kGreen);
  plat::Pen* red = plat::CreatePen(1, kRed);
  plat::SelectBrush(c_, green);
  plat::SelectPen(c_, red);
  plat::Ellipse(c_, 10, 10, 30, 30);  // pixels 10..29
  EXPECT_EQ(At(20, 20), Px(kGreen));
  EXPECT_EQ(At(10, 20), Px(kRed));
  EXPECT_EQ(At(29, 20), Px(kRed));
  EXPECT_EQ(At(20, 10), Px(kRed));
  EXPECT_EQ(At(20, 29), Px(kRed));
  EXPECT_EQ(CountOther(kBlue, 30, 0, kW, kH), 0);
  EXPECT_EQ(CountOther(kBlue, 0, 30, kW, kH), 0);
  EXPECT_EQ(At(11, 11), Px(kBlue));  // outside the round

  // Counter-clockwise from the right (3 o'clock) to the top (12 o'clock): the upper right quarter.
  plat::Arc(c_, 50, 10, 90, 50, 90, 30, 70, 10);
  plat::DeleteBrush(green);
  plat::DeletePen(red);
  EXPECT_GT(Count(kRed, 71, 10, 90, 29), 10);
  EXPECT_EQ(Count(kRed, 50, 10, 69, 50), 0);   // left half
  EXPECT_EQ(Count(kRed, 50, 32, 90, 50), 0);   // lower half
  EXPECT_EQ(Count(kGreen, 50, 10, 90, 50), 0);  // an arc is not filled
}

TEST_F(CanvasTest, OpaqueTextFillsItsCellsAndTransparentTextDoesNot) {
  plat::Font* font = plat::CreateFixedFont(16, 8, 500);
  ASSERT_NE(font, nullptr);
  plat::SelectFont(c_, font);
  const plat::TextMetrics tm = plat::GetTextMetrics(c_);
  ASSERT_GT(tm.height, 0);
  ASSERT_GT(tm.ave_char_width, 0);
  plat::SetTextColour(c_, kWhite);
  plat::SetBackColour(c_, kGreen);

  plat::SetBackTransparent(c_, false);
  plat::DrawText(c_, 4, 4, "  ", 2);  // two blank cells: background only
  EXPECT_EQ(Count(kGreen, 4, 4, 4 + 2 * tm.ave_char_width, 4 + tm.height),
            2 * tm.ave_char_width * tm.height);
  EXPECT_EQ(At(4 + 2 * tm.ave_char_width, 4), Px(kBlue));

  plat::SetBackTransparent(c_, true);
  plat::DrawText(c_, 40, 4, "  ", 2);
  EXPECT_EQ(CountOther(kBlue, 40, 4, 40 + 2 * tm.ave_char_width, 4 + tm.height), 0);
  plat::DrawText(c_, 40, 30, "H", 1);  // the glyph marks its cell; the background stays
  EXPECT_GT(Count(kWhite, 40, 30, 40 + tm.ave_char_width, 30 + tm.height), 0);
  EXPECT_EQ(Count(kGreen, 40, 30, 40 + tm.ave_char_width, 30 + tm.height), 0);

  plat::SetBackTransparent(c_, false);
  plat::DrawText(c_, 60, 30, "H", 1);  // opaque: the rest of the cell is background
  EXPECT_GT(Count(kWhite, 60, 30, 60 + tm.ave_char_width, 30 + tm.height), 0);
  EXPECT_GT(Count(kGreen, 60, 30, 60 + tm.ave_char_width, 30 + tm.height), 0);
  End();
  plat::DeleteFont(font);
  Begin();
}

TEST_F(CanvasTest, TextMetricsFollowTheRequestedCell) {
  struct Case {
    int height, width;
  };
  const Case cases[] = {{12, 6}, {20, 10}, {31, 17}};
  int last_height = 0, last_width = 0;
  for (const Case& k : cases) {
    plat::Font* f = plat::CreateFixedFont(k.height, k.width, 500);
    ASSERT_NE(f, nullptr);
    plat::SelectFont(c_, f);
    plat::TextMetrics tm = plat::GetTextMetrics(c_);
    EXPECT_NEAR(tm.height, k.height, 1) << k.height << "x" << k.width;
    EXPECT_NEAR(tm.ave_char_width, k.width, 1) << k.height << "x" << k.width;
    EXPECT_GE(tm.max_char_width, tm.ave_char_width);
    EXPECT_GT(tm.height, last_height);
    EXPECT_GT(tm.ave_char_width, last_width);
    last_height = tm.height;
    last_width = tm.ave_char_width;
    End();  // deselects the font before it is deleted
    plat::DeleteFont(f);
    Begin();
  }
}

TEST_F(CanvasTest, EveryCodePage1251ByteDraws) {
  plat::Font* font = plat::CreateFixedFont(12, 6, 500);
  ASSERT_NE(font, nullptr);
  plat::SelectFont(c_, font);
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  plat::SetBackTransparent(c_, false);
  plat::DrawText(c_, -500, 0, all.data(), static_cast<int>(all.size()));  // mostly off the left
  plat::SetTextColour(c_, kWhite);
  plat::SetBackTransparent(c_, true);
  const char degree_and_cyrillic[] = "\xB0\xC0\xFF";  // degree sign, capital A, small ya
  plat::DrawText(c_, 10, 30, degree_and_cyrillic, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(CountOther(kBlue, 10 + i * 6, 30, 16 + i * 6, 42), 0) << "character " << i;
  }
  End();
  plat::DeleteFont(font);
  Begin();
}

TEST_F(CanvasTest, BadInputDrawsNothingOrStaysOnTheSurface) {
  EXPECT_EQ(plat::CanvasFromDC(nullptr), nullptr);
  // Every call on a missing canvas does nothing.
  plat::MoveTo(nullptr, 1, 1);
  plat::LineTo(nullptr, 5, 5);
  plat::DrawText(nullptr, 0, 0, "X", 1);
  plat::FillRect(nullptr, 0, 0, 5, 5, plat::StockBlackBrush());
  plat::Polygon(nullptr, nullptr, 3);
  plat::Ellipse(nullptr, 0, 0, 5, 5);
  plat::Arc(nullptr, 0, 0, 5, 5, 0, 0, 5, 5);
  plat::ReleaseCanvas(nullptr);

  plat::DrawText(c_, 0, 0, "X", 0);
  plat::DrawText(c_, 0, 0, "X", -7);
  plat::DrawText(c_, 0, 0, nullptr, 3);
  plat::Polygon(c_, nullptr, 3);
  const plat::Point one[1] = {{5, 5}};
  plat::Polygon(c_, one, 1);
  plat::Ellipse(c_, 20, 20, 20, 40);  // empty box
  plat::FillRect(c_, 0, 0, 10, 10, nullptr);
  EXPECT_EQ(CountOther(kBlue, 0, 0, kW, kH), 0);

  // Far-away coordinates are clipped: black fills and lines reach only the surface.
  plat::FillRect(c_, -2000000000, 50, 2000000000, 52, plat::StockBlackBrush());
  EXPECT_EQ(Count(0x000000, 0, 50, kW, 52), 2 * kW);
  plat::Pen* red = plat::CreatePen(1, kRed);
  plat::SelectPen(c_, red);
  plat::MoveTo(c_, -2000000000, 10);
  plat::LineTo(c_, 2000000000, 10);
  plat::DeletePen(red);
  EXPECT_EQ(Count(kRed, 0, 10, kW, 11), kW);
}

}  // namespace

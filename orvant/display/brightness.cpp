#include "display/brightness.h"

#include "display/screen_buffer.h"
#include "core/device_state.h"
#include "core/settings.h"

namespace {

constexpr const char* kSection = "ORVANT";
constexpr const char* kTextKey = "TC";
constexpr const char* kBackgroundKey = "TB";
constexpr int kLevelStep = 10;
constexpr int kLevelMin = 128;
constexpr int kLevelMax = 255;
constexpr int kComponentMin = 0;
constexpr int kComponentMax = 255;

constexpr DisplayColours kDefaultColours = {0, 128, 0, 11, 11, 11};

DisplayColours g_colours = kDefaultColours;  // worker thread

// A colour component moved by a step stays a byte: a hand-edited component near an end stops
// there instead of wrapping round to the other end (a brighter step never blacks the screen).
int Saturate(int component) {
  return component < kComponentMin ? kComponentMin
                                   : (component > kComponentMax ? kComponentMax : component);
}

void Unpack(uint32_t v, int* red, int* green, int* blue) {
  *red = static_cast<int>(v & 0xFF);
  *green = static_cast<int>((v >> 8) & 0xFF);
  *blue = static_cast<int>((v >> 16) & 0xFF);
}

// Writes the packed colours into cell (0,0) of the back buffer; answers them.
void ColoursToScreen(uint32_t* text, uint32_t* background) {
  const DisplayColours& k = g_colours;
  *text = PackColour(k.text_red, k.text_green, k.text_blue);
  *background = PackColour(k.back_red, k.back_green, k.back_blue);
  ScreenCell& cell = MutableBackBuffer().cells[0];
  cell.text_colour = *text;
  cell.background_colour = *background;
}

}  // namespace

const DisplayColours& CurrentDisplayColours() { return g_colours; }

uint32_t PackColour(int red, int green, int blue) {
  return (static_cast<uint32_t>(red) & 0xFF) | ((static_cast<uint32_t>(green) & 0xFF) << 8) |
         ((static_cast<uint32_t>(blue) & 0xFF) << 16);
}

void BrightnessStep(int direction) {
  if (CurrentDeviceState() == kDeviceOff) return;
  if (direction != 0 && direction != 1) return;
  DisplayColours& k = g_colours;
  const int sign = direction == 0 ? 1 : -1;
  const int level = k.text_green + sign * kLevelStep;
  if (sign > 0 && level > kLevelMax) {
    k.text_green = kLevelMax;
  } else if (sign < 0 && level < kLevelMin) {
    // A dimmer step never brightens: a stored level already below the bottom stays.
    if (k.text_green > kLevelMin) k.text_green = kLevelMin;
  } else {
    // Also a brighter step from a stored level below the bottom: up by one step, not a jump.
    k.text_green = level;
    k.text_red = Saturate(k.text_red + sign);
    k.text_blue = Saturate(k.text_blue + sign);
    k.back_red = Saturate(k.back_red + 2 * sign);
    k.back_green = Saturate(k.back_green + 2 * sign);
    k.back_blue = Saturate(k.back_blue + 2 * sign);
  }
  uint32_t text = 0, background = 0;
  ColoursToScreen(&text, &background);
  const SettingValue colours[] = {{kTextKey, text}, {kBackgroundKey, background}};
  WriteSettings(kSection, colours, 2);
  Publish();
}

void LoadDisplayColours() {
  DisplayColours& k = g_colours;
  int32_t stored = 0;
  if (ReadSetting(kSection, kTextKey, &stored) == 1) {
    Unpack(static_cast<uint32_t>(stored), &k.text_red, &k.text_green, &k.text_blue);
  } else {
    k.text_red = kDefaultColours.text_red;
    k.text_green = kDefaultColours.text_green;
    k.text_blue = kDefaultColours.text_blue;
  }
  if (ReadSetting(kSection, kBackgroundKey, &stored) == 1) {
    Unpack(static_cast<uint32_t>(stored), &k.back_red, &k.back_green, &k.back_blue);
  } else {
    k.back_red = kDefaultColours.back_red;
    k.back_green = kDefaultColours.back_green;
    k.back_blue = kDefaultColours.back_blue;
  }
  uint32_t text = 0, background = 0;
  ColoursToScreen(&text, &background);
}

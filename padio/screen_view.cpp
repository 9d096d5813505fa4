/*
 * Fills a ScreenView from the screen state and the pad tables. The chosen channel and key function
 * are first clamped into range. Each text is then formatted with snprintf into its fixed field, so
 * a long name is cut short rather than overrunning. Names from the device layer fall back to
 * "----" when a lookup gives null. Lamps, cover, marker shifts and hat roses are direct
 * conversions of the same state.
 */
#include "screen_view.h"

#include <cstdio>

#include "button_ids.h"
#include "joy_devices.h"

namespace padio {
namespace {

constexpr char kUnassigned[] = "     ----";
constexpr char kMissingName[] = "----";

const char* Or(const char* name) { return name != nullptr ? name : kMissingName; }

int Held(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void BuildScreenView(const ScreenState& s, const PadTables& t, ScreenView* v) {
  // Out-of-range selections are clamped, so channel 0 shows as channel 1; these tables are indexed
  // from 1.
  const int channel = Held(s.channel, 1, kChannelCount);
  const int key = Held(s.key, 1, kKeyFunctionCount);
  const AxisChannel& ch = t.channels[channel];
  const KeyFunction& kf = t.keys[key];

  std::snprintf(v->channel_title, sizeof v->channel_title, "%2d___%s", channel,
                ChannelName(channel));
  if (ch.assigned) {
    std::snprintf(v->channel_device, sizeof v->channel_device, "%2d___%s", ch.device,
                  Or(JoyDeviceName(ch.device)));
    std::snprintf(v->channel_axis, sizeof v->channel_axis, "%2d___%s", ch.axis,
                  Or(JoyObjectName(ch.device, kObjectAxis, ch.axis)));
  } else {
    std::snprintf(v->channel_device, sizeof v->channel_device, "%s", kUnassigned);
    std::snprintf(v->channel_axis, sizeof v->channel_axis, "%s", kUnassigned);
  }
  // Only reverse == -1 shows as 1.
  std::snprintf(v->reversed, sizeof v->reversed, "%1d", ch.reverse == -1 ? 1 : 0);
  std::snprintf(v->sensitivity, sizeof v->sensitivity, "%2.2f", ch.sensitivity);
  std::snprintf(v->centring, sizeof v->centring, "%2.2f", ch.centring);
  std::snprintf(v->filter, sizeof v->filter, "%3d", static_cast<int>(ch.filter));
  std::snprintf(v->nonlinearity, sizeof v->nonlinearity, "%2.2f", ch.nonlinearity);

  std::snprintf(v->key_title, sizeof v->key_title, "%3d___%s", key, KeyFunctionName(key));
  int hat = -1, direction = 0;
  // The hat test comes before the device check, so hat and direction are known both for the name
  // lookup and for the roses.
  const bool hat_id = IsHatId(kf.button, &hat, &direction);
  if (kf.device == kNoDevice) {
    std::snprintf(v->key_device, sizeof v->key_device, "%s", kUnassigned);
    std::snprintf(v->key_button, sizeof v->key_button, "%s", kUnassigned);
  } else {
    std::snprintf(v->key_device, sizeof v->key_device, "%2d___%s", kf.device,
                  Or(JoyDeviceName(kf.device)));
    const char* name = hat_id ? JoyObjectName(kf.device, kObjectHat, hat)
                              : JoyObjectName(kf.device, kObjectButton, kf.button);
    std::snprintf(v->key_button, sizeof v->key_button, "%3d__%s", kf.button, Or(name));
  }

  v->load_lamp = s.load_lamp > 0;
  v->save_lamp = s.save_lamp > 0;
  v->save_cover = s.save_locked != 0;
  v->key_pressed = kf.pressed != 0;
  // The sign is flipped, so a positive output moves the triangle left.
  v->output_shift = -ch.output * kMarkerPixelsPerUnit;
  v->raw_shift = -ch.raw * kMarkerPixelsPerUnit;
  const int hats = kf.device == kNoDevice ? 0 : JoyHatCount(kf.device);
  for (int h = 0; h < 4; ++h) {
    // The hat named by the assigned button is lit as direction + 1, so direction 2 on hat 1 sets
    // hat_rose[1] = 3. Any other hat the device has shows neutral, and a slot past its hat count
    // is hidden.
    if (kf.device != kNoDevice && hat_id && hat == h) v->hat_rose[h] = direction + 1;
    else v->hat_rose[h] = hats > h ? kHatRoseNeutral : -1;
  }
}

}  // namespace padio

#include "config_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "button_ids.h"
#include "number_text.h"
#include "pad_update.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

namespace padio {
namespace {

constexpr char kMissing[] = "-2";
constexpr double kMissingValue = -2;
constexpr unsigned kChannelValueRoom = 5;  // at most 4 characters of value
constexpr unsigned kOtherValueRoom = 15;
constexpr double kPercent = 100.0;

// Channel keys in file order, with their digits and storage scale.
enum ChannelKey { kJoy, kAxes, kKoef, kCenter, kFilter, kLinear, kInv, kChannelKeyCount };
const char* const kChannelPrefix[kChannelKeyCount] = {
    "JoyKanal_", "AxesKanal_", "KoefKanal_", "CenterKanal_", "FilterKanal_", "LinearKanal_",
    "InvKanal_"};
const int kChannelDigits[kChannelKeyCount] = {2, 2, 3, 3, 3, 3, 1};

enum KeyKey { kKeyJoy, kKeyButton, kKeyKeyCount };
const char* const kKeyPrefix[kKeyKeyCount] = {"KeyJoy_", "KeyButton_"};
constexpr int kKeyDigits = 3;

enum GlobalKey { kTrimDelta, kNosePerc, kPropDelta, kRevOn, kRevPerc, kGlobalCount };
const char* const kGlobalName[kGlobalCount] = {"elev_trim_delta", "nose_gear_perc", "prop_delta",
                                               "throttle_revers_on", "throttle_revers_perc"};
// The two steps reach 16384: five digits keep every whole step exactly (with four, 16384 would
// be written 1.638e+004 and come back 16380); below 10000 both give the same text.
const int kGlobalDigits[kGlobalCount] = {5, 4, 5, 1, 4};
// Ranges the globals are held to when read (the screen does not set them).
const int32_t kGlobalMin[kGlobalCount] = {0, 0, 0, 0, 0};
const int32_t kGlobalMax[kGlobalCount] = {16384, 100, 16384, 1, 100};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A character a Windows file name cannot hold, or one that would leave the folder.
bool Unsafe(unsigned char c) {
  return c < 32 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' ||
         c == '<' || c == '>' || c == '|';
}

void Key(char* out, size_t cap, const char* prefix, int n) {
  std::snprintf(out, cap, "%s%d", prefix, n);
}

// One "key=value" line of the section being built.
void Write(std::string* section, const char* key, double v, int digits) {
  char text[kNumberTextRoom];
  section->append(key).append("=").append(FormatGcvt(v, digits, text)).append("\r\n");
}

// The value of a key, or false when missing (truncates to -2) or too large to be finite.
bool Read(const plat::ProfileTable* file, const char* key, unsigned room, double* v) {
  char text[kOtherValueRoom + 1] = {};
  plat::TableString(file, kConfigSection, key, kMissing, text, room);
  const double d = ReadNumberText(text);
  if (!std::isfinite(d)) return false;
  if (std::trunc(d) == kMissingValue) return false;
  *v = d;
  return true;
}

double Hold(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
int32_t HoldInt(double v, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(Hold(std::trunc(v), lo, hi));
}

// A device number from the file: -1 .. 15, anything else unbinds.
int32_t DeviceNumber(double v) {
  const double d = std::trunc(v);
  return d >= 0 && d < kMaxDevices ? static_cast<int32_t>(d) : kNoDevice;
}

bool ValidButtonId(int32_t id) {
  return (id >= 0 && id < kMaxButtons) || IsHatId(id, nullptr, nullptr);
}

}  // namespace

bool BuildConfigPath(const char* program_path, const char* atc_id, char* out, size_t cap) {
  if (cap == 0) return false;
  out[0] = 0;
  if (program_path == nullptr) program_path = "";
  if (atc_id == nullptr) atc_id = "";
  // The program's drive and folder, with its closing separator.
  size_t folder = 0;
  for (size_t i = 0; program_path[i] != 0; ++i)
    if (IsSeparator(program_path[i])) folder = i + 1;
  char name[kMaxAtcIdInName + 1] = {};
  size_t n = 0;
  for (size_t i = 0; atc_id[i] != 0 && n < kMaxAtcIdInName; ++i) {
    const unsigned char c = static_cast<unsigned char>(atc_id[i]);
    const bool dots = c == '.' && atc_id[i + 1] == '.';
    name[n++] = Unsafe(c) || dots ? '_' : static_cast<char>(c);
    if (dots && n < kMaxAtcIdInName) {
      name[n++] = '_';
      ++i;
    }
  }
  name[n] = 0;
  // A name that ends in dots or blanks would be trimmed by Windows: keep it whole.
  const int len = std::snprintf(out, cap, "%.*s%s\\%s%s%s", static_cast<int>(folder),
                                program_path, kConfigFolder, kConfigPrefix, name, kConfigSuffix);
  if (len < 0 || static_cast<size_t>(len) >= cap || static_cast<size_t>(len) >= kPathRoom) {
    out[0] = 0;
    return false;
  }
  return true;
}

bool ConfigFolderOf(const char* path, char* out, size_t cap) {
  const char* last = std::strrchr(path, '\\');
  if (last == nullptr || cap == 0) return false;
  const size_t len = static_cast<size_t>(last - path);
  if (len >= cap) return false;
  std::memcpy(out, path, len);
  out[len] = 0;
  return true;
}

namespace {

bool ReplaceSection(void* ctx, std::string* text) {
  plat::RemoveProfileSections(text, kConfigSection);
  if (!text->empty() && text->back() != '\n') text->append("\r\n");
  text->append(*static_cast<const std::string*>(ctx));
  return true;
}

}  // namespace

bool SaveConfig(const PadTables& t, const char* path) {
  if (path == nullptr || path[0] == 0) return false;
  char folder[kPathRoom];
  if (ConfigFolderOf(path, folder, sizeof folder)) {
    // Each missing level of the folder, outermost first.
    for (size_t i = 1; folder[i] != 0; ++i) {
      if (!IsSeparator(folder[i])) continue;
      const char keep = folder[i];
      folder[i] = 0;
      plat::CreateFolder(folder);
      folder[i] = keep;
    }
    plat::CreateFolder(folder);
  }
  // The whole section is built first and the file replaced once: every section of that name
  // goes (keys a damaged file carried do not survive), the new one is added at the end.
  std::string section = std::string("[") + kConfigSection + "]\r\n";
  const GlobalSettings& g = t.globals;
  const double globals[kGlobalCount] = {double(g.trim_step), double(g.nose_share),
                                        double(g.prop_step), double(g.reverse_on),
                                        double(g.reverse_margin)};
  for (int i = 0; i < kGlobalCount; ++i) Write(&section, kGlobalName[i], globals[i], kGlobalDigits[i]);
  char key[32];
  for (int n = 1; n <= kChannelCount; ++n) {
    const AxisChannel& ch = t.channels[n];
    const double values[kChannelKeyCount] = {double(ch.device),
                                             double(ch.axis),
                                             ch.sensitivity * kPercent,
                                             ch.centring * kPercent,
                                             ch.filter,
                                             ch.nonlinearity * kPercent,
                                             double(ch.reverse)};
    for (int k = 0; k < kChannelKeyCount; ++k) {
      Key(key, sizeof key, kChannelPrefix[k], n);
      Write(&section, key, values[k], kChannelDigits[k]);
    }
  }
  for (int f = 1; f <= kKeyFunctionCount; ++f) {
    const double values[kKeyKeyCount] = {double(t.keys[f].device), double(t.keys[f].button)};
    for (int k = 0; k < kKeyKeyCount; ++k) {
      Key(key, sizeof key, kKeyPrefix[k], f);
      Write(&section, key, values[k], kKeyDigits);
    }
  }
  return plat::UpdateProfileFile(path, ReplaceSection, &section);
}

bool LoadConfig(PadTables* t, const char* path) {
  if (path == nullptr || path[0] == 0) return false;
  // Read once; an unreadable or oversized file reads as one without keys.
  plat::ProfileTable* file = plat::LoadProfileTable(path, nullptr);
  bool complete = true;
  char key[32];
  double v = 0;
  for (int n = 1; n <= kChannelCount; ++n) {
    AxisChannel& ch = t->channels[n];
    for (int k = 0; k < kChannelKeyCount; ++k) {
      Key(key, sizeof key, kChannelPrefix[k], n);
      if (!Read(file, key, kChannelValueRoom, &v)) {
        complete = false;
        continue;
      }
      switch (k) {
        case kJoy: ch.device = DeviceNumber(v); break;
        case kAxes: ch.axis = HoldInt(v, 0, kMaxAxesPerDevice - 1); break;
        case kKoef: ch.sensitivity = Hold(v / kPercent, kSensitivityMin, kSensitivityMax); break;
        case kCenter: ch.centring = Hold(v / kPercent, kCentringMin, kCentringMax); break;
        case kFilter: ch.filter = Hold(v, kFilterMin, kFilterMax); break;
        case kLinear:
          ch.nonlinearity = Hold(v / kPercent, kNonlinearityMin, kNonlinearityMax);
          break;
        case kInv: ch.reverse = std::trunc(v) < 0 ? -1 : 1; break;
        default: break;
      }
    }
  }
  for (int f = 1; f <= kKeyFunctionCount; ++f) {
    KeyFunction& kf = t->keys[f];
    Key(key, sizeof key, kKeyPrefix[kKeyJoy], f);
    if (Read(file, key, kOtherValueRoom, &v)) kf.device = DeviceNumber(v);
    else complete = false;
    Key(key, sizeof key, kKeyPrefix[kKeyButton], f);
    if (Read(file, key, kOtherValueRoom, &v)) {
      const double id = std::trunc(v);
      if (id >= 0 && id < kButtonStates && ValidButtonId(static_cast<int32_t>(id))) {
        kf.button = static_cast<int32_t>(id);
      } else {  // no such button or hat direction: unbound
        kf.button = 0;
        kf.device = kNoDevice;
      }
    } else {
      complete = false;
    }
  }
  GlobalSettings& g = t->globals;
  int32_t* globals[kGlobalCount] = {&g.trim_step, &g.nose_share, &g.prop_step, &g.reverse_on,
                                    &g.reverse_margin};
  for (int i = 0; i < kGlobalCount; ++i) {
    if (Read(file, kGlobalName[i], kOtherValueRoom, &v))
      *globals[i] = HoldInt(v, kGlobalMin[i], kGlobalMax[i]);
    else
      complete = false;
  }
  plat::FreeProfileTable(file);
  return complete;
}

}  // namespace padio

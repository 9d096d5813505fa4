// Old-format scenery files: the VOR facilities reached through the frequency table.
#include "builder/old_scenery_reader.h"

#include <cstring>
#include <string>
#include <vector>

#include "builder/byte_reader.h"
#include "builder/record_text.h"
#include "builder/scenery_text.h"
#include "navdb/records.h"
#include "navdb/text_lines.h"

namespace {

constexpr size_t kHeaderSize = 168;
constexpr size_t kTableEntrySize = 5;  // u8 present flag, u32 list offset from the base
constexpr size_t kListEntrySize = 9;   // u8 kind (0 ends the list), 4 bytes, u32 record offset
constexpr size_t kFacilitySize = 44;
constexpr uint8_t kFacilityVor = 4;

// A 24-bit two's-complement value from a u16 and the u8 above it.
int32_t Signed24(uint32_t low16, uint32_t high8) {
  int32_t v = static_cast<int32_t>((high8 << 16) | low16);
  return v >= 0x800000 ? v - 0x1000000 : v;
}

// Appends a blank-padded text field with its surrounding blanks removed (bytes cleaned as any
// name, so a control character counts as a blank); "0" when nothing is left.
void AppendPaddedText(RecordText* out, ByteView field) {
  size_t at = out->size;
  AppendSceneryName(out, field);
  char* text = out->bytes.get();
  size_t first = at, end = out->size;
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  if (first == end) {
    out->size = at;
    Put(out, "0");
    return;
  }
  std::memmove(text + at, text + first, end - first);
  out->size = at + (end - first);
}

void WriteFacility(ByteView rec, uint32_t frequency, RecordText* text, SceneryOutput* out) {
  if (U8At(rec, 0) != kFacilityVor) return;
  uint8_t cls = U8At(rec, 1);
  VorClassCode type = cls < 33 ? kVorClassTerminal : cls < 55 ? kVorClassLow : kVorClassHigh;
  double lat = Signed24(U16At(rec, 5), U8At(rec, 7)) * (180.0 / 10001750.0);
  double lon = Signed24(U16At(rec, 8), U8At(rec, 10)) * (360.0 / 16777216.0);
  text->size = 0;
  Put(text, "Lon=[", Fixed{lon, 6}, "] Lat=[", Fixed{lat, 6}, "] FREQ=[", Unsigned{frequency, 1},
      "] TYPE=[", Int{type}, "] ICAO_ID=[");
  AppendPaddedText(text, ByteView{rec.data + 15, 5});
  Put(text, "] REG_ID=[0] APT_ID=[0] NAME=[");
  AppendPaddedText(text, ByteView{rec.data + 20, 24});
  Put(text, "] DME=[", (U8At(rec, 4) & 1) ? "YES" : "NO", "]", LineBreak(out));
  EmitRecord(out, kVorFile, *text);
}

}  // namespace

void ReadOldSceneryFile(const uint8_t* data, size_t size, SceneryOutput* out) {
  ByteView file{data, data ? size : 0};
  if (!InView(file, 0, kHeaderSize)) return;
  uint64_t base = U32At(file, 18);
  uint32_t lo = U16At(file, 22);
  uint32_t hi = U16At(file, 24);
  // Each list entry of the file is walked at most once, whatever the lists point at.
  std::vector<bool> walked;
  RecordText text;  // one record's text at a time
  for (uint32_t k = lo; k <= hi; ++k) {
    ByteView slot;
    if (!SubView(file, base + uint64_t{kTableEntrySize} * (k - lo), kTableEntrySize, &slot)) break;
    if (U8At(slot, 0) == 0) continue;
    uint32_t frequency = 108000000u + 50000u * k;
    for (uint64_t at = base + U32At(slot, 1); InView(file, at, 1); at += kListEntrySize) {
      if (U8At(file, at) == 0) break;  // end of this frequency's list
      if (!InView(file, at, kListEntrySize)) break;
      if (walked.empty()) walked.resize(file.size);
      if (walked[at]) break;
      walked[at] = true;
      ByteView rec;
      if (SubView(file, base + U32At(file, at + 5), kFacilitySize, &rec))
        WriteFacility(rec, frequency, &text, out);
    }
  }
}

bool ReadOldSceneryFileAt(const char* path, SceneryOutput* out) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, &bytes)) return false;
  ReadOldSceneryFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
  return true;
}

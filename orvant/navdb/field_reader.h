// The KEY=[value] field reader shared by every text file of the navigator: the database files,
// "isec.txt" excepted, the user waypoints file, the procedure files and the flight-plan file.
//
// A field is the key text (for example "Lat="), the opening delimiter right after it, and the
// characters up to the first closing delimiter or the end of the line. The first occurrence of
// the key anywhere in the line wins, so a key must not occur inside an earlier key ("TYPE=" is
// found before "SUB_TYPE=" only because TYPE comes first on the line).
//
// Pure functions over bytes; callable from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

enum FieldKind : int {
  kFieldText = 0,    // copied as text, cut to the destination's capacity, NUL-terminated
  kFieldInt = 1,     // decimal number truncated toward zero into an int32_t
  kFieldDouble = 2,  // decimal number into a double
};

// Reads the field `key` of `line` into `dest`.
//  in:  line  — the line's bytes (no terminator needed; a line break is simply a character);
//       key   — NUL-terminated key text including its '=' sign;
//       kind  — kFieldText, kFieldInt or kFieldDouble;
//       dest  — char[dest_size] for text, int32_t for kFieldInt, double for kFieldDouble;
//       dest_size — capacity of a text destination in bytes (ignored for numbers);
//       open, close — the delimiters: '[' and ']' on record lines, '{' and '}' inside the
//       runway and COM items of an airport's second line.
//  out: true when the key was found with its opening delimiter and the value stored; false
//       when it was not, and dest is then left exactly as it was.
// Numbers convert as the C library's decimal-to-floating conversion does (leading blanks and
// a '+' sign accepted, stopping at the first character that cannot continue the number, 0 when
// there is no number). Infinities, NaN and numbers beyond a double's range give 0; integers
// beyond the 32-bit range are clamped to it, so no conversion is ever undefined.
bool ReadField(std::string_view line, const char* key, int kind, void* dest, size_t dest_size,
               char open = '[', char close = ']');

// Typed forms of ReadField.
bool ReadFieldText(std::string_view line, const char* key, char* dest, size_t dest_size,
                   char open = '[', char close = ']');
bool ReadFieldInt(std::string_view line, const char* key, int32_t* dest, char open = '[',
                  char close = ']');
bool ReadFieldDouble(std::string_view line, const char* key, double* dest, char open = '[',
                     char close = ']');

// The raw value of a field (the characters between the delimiters), without copying; false
// when the key or its opening delimiter is missing. Used where a value holds further fields,
// such as a runway item "RNW1=[SRF={HRD} rLat={...} ...]".
bool FieldValue(std::string_view line, std::string_view key, std::string_view* value,
                char open = '[', char close = ']');

// A set of keys looked up together by FindFields, prepared once (for example as a static
// constant): each key is a text of letters, digits or underscores ending with '=', and the
// characters before its '=' are kept packed so that the key is compared with the eight bytes
// before an '=' sign in one step.
struct FieldKeySet {
  static constexpr int kMaxKeys = 32;
  int count = 0;
  std::string_view keys[kMaxKeys] = {};
  uint64_t tail[kMaxKeys] = {};  // the last (up to) eight characters before '=', highest byte last
  uint64_t mask[kMaxKeys] = {};  // the bytes of tail that take part
  uint8_t head[kMaxKeys] = {};   // the key's length without '='
  bool valid = true;             // false when a key does not end with '=' or count is too big

  constexpr FieldKeySet(std::initializer_list<std::string_view> list) {
    for (std::string_view key : list) {
      if (count == kMaxKeys || key.size() < 1 || key.size() > 255 || key.back() != '=') {
        valid = false;
        return;
      }
      size_t n = key.size() - 1;
      uint64_t t = 0, m = 0;
      for (size_t i = 1; i <= n && i <= 8; ++i) {
        t |= static_cast<uint64_t>(static_cast<unsigned char>(key[n - i])) << (64 - 8 * i);
        m |= uint64_t{0xFF} << (64 - 8 * i);
      }
      keys[count] = key;
      tail[count] = t;
      mask[count] = m;
      head[count] = static_cast<uint8_t>(n);
      ++count;
    }
  }
};

// Several fields of one line found in a single pass over its '=' signs, with for every key
// exactly the result of FieldValue: the first occurrence of the key wins, and a key whose first
// occurrence is not followed by the opening delimiter has no value.
//  in:  keys — the keys (an invalid set finds nothing);
//  out: values[i] for every key i found with its value; the answer has bit i set for those keys.
uint32_t FindFields(std::string_view line, const FieldKeySet& keys, std::string_view* values,
                    char open = '[', char close = ']');

// The order in which the builder writes the fields of one kind of line, for reading such a
// line in one walk without searching for each '=' sign: `names` are the line's field keys in
// order (each ending with '='), and for every key of `keys` `slot` notes the first field whose
// key ends with it — the field FindFields would take for that key.
struct FieldLayout {
  static constexpr int kMaxFields = 32;
  int count = 0;
  std::string_view names[kMaxFields] = {};
  int8_t slot[FieldKeySet::kMaxKeys] = {};  // -1: no field of the layout ends with the key
  bool valid = true;  // false when a name does not end with '=' or there are too many
  // Names of up to kPackedName characters also packed for comparing them with the line's bytes
  // sixteen at a time: byte i of the name at bits 8 * (i % 8) of word i / 8 (the order of a
  // little-endian load), and the bytes that take part.
  static constexpr size_t kPackedName = 16;
  uint64_t packed[kMaxFields][2] = {};
  uint64_t packed_mask[kMaxFields][2] = {};
  // The keys that have a field (slot[k] >= 0), in key order: key pair_key[i] takes the value
  // of field pair_field[i].
  int pairs = 0;
  int8_t pair_key[FieldKeySet::kMaxKeys] = {};
  int8_t pair_field[FieldKeySet::kMaxKeys] = {};

  constexpr FieldLayout(const FieldKeySet& keys, std::initializer_list<std::string_view> list) {
    for (std::string_view name : list) {
      if (count == kMaxFields || name.size() < 1 || name.back() != '=') {
        valid = false;
        return;
      }
      if (name.size() <= kPackedName) {
        for (size_t i = 0; i < name.size(); ++i) {
          packed[count][i / 8] |= uint64_t{static_cast<unsigned char>(name[i])} << (8 * (i % 8));
          packed_mask[count][i / 8] |= uint64_t{0xFF} << (8 * (i % 8));
        }
      }
      names[count++] = name;
    }
    valid = valid && keys.valid;
    for (int k = 0; k < keys.count; ++k) {
      slot[k] = -1;
      std::string_view key = keys.keys[k];
      // A key that could take in the blank before a field's name, or an '=' of its own, would
      // be found elsewhere than at the end of a name.
      for (size_t i = 0; i + 1 < key.size(); ++i) {
        if (key[i] == ' ' || key[i] == '=') valid = false;
      }
      for (int f = 0; f < count && slot[k] < 0; ++f) {
        std::string_view name = names[f];
        if (key.size() > name.size()) continue;
        bool ends_with = true;
        for (size_t i = 0; i < key.size(); ++i) {
          if (name[name.size() - key.size() + i] != key[i]) ends_with = false;
        }
        if (ends_with) slot[k] = static_cast<int8_t>(f);
      }
      if (slot[k] >= 0) {
        pair_key[pairs] = static_cast<int8_t>(k);
        pair_field[pairs] = slot[k];
        ++pairs;
      }
    }
  }
};

// FindFields for a line written in the usual order: when the line is exactly the layout's
// fields, each "<name><open><value><close>" with no '=' in its value, separated by single
// blanks and followed by nothing but blanks, stores in values[] and *found exactly what
// FindFields would (every '=' of such a line is the end of a field's key) and answers true.
// Answers false, leaving values[] and *found untouched, for any other line: the caller then
// reads it with FindFields.
bool FindLayoutFields(std::string_view line, const FieldKeySet& keys, const FieldLayout& layout,
                      std::string_view* values, uint32_t* found, char open = '[',
                      char close = ']');

// Storing a value found by FindFields or FieldValue as ReadField stores it.
void StoreFieldText(std::string_view value, char* dest, size_t dest_size);
int32_t FieldInt(std::string_view value);     // the number truncated toward zero
double FieldDouble(std::string_view value);   // the number

// A line with the positions of its '=' signs noted once, so that the many fields of one record
// line are found without scanning the whole line again for every key. Every key ends with '=',
// so the first occurrence of a key is found at the first noted '=' that the rest of the key
// precedes: the results are exactly those of the functions above.
struct FieldLine {
  static constexpr int kMaxEquals = 48;
  std::string_view text;
  uint32_t equals[kMaxEquals];
  int count;  // -1 when the line has more '=' signs than noted: lookups then scan the text
};
void IndexFieldLine(std::string_view line, FieldLine* out);

bool FieldValue(const FieldLine& line, std::string_view key, std::string_view* value,
                char open = '[', char close = ']');
bool ReadFieldText(const FieldLine& line, const char* key, char* dest, size_t dest_size,
                   char open = '[', char close = ']');
bool ReadFieldInt(const FieldLine& line, const char* key, int32_t* dest, char open = '[',
                  char close = ']');
bool ReadFieldDouble(const FieldLine& line, const char* key, double* dest, char open = '[',
                     char close = ']');

// The number conversion of ReadField applied to a whole text.
double ParseDecimal(std::string_view text);
int32_t TruncateToInt32(double v);

// The private-profile (INI) format as GetPrivateProfileStringA, GetPrivateProfileIntA and
// WritePrivateProfileStringA treat it, as pure functions on the file's text so that they can be
// tested and fuzzed without files. The backends' profile.cpp and profile_file.cpp add the file
// handling; both backends read whole files with this code (profile_file.h).
//
// Reading a line: leading blanks are skipped; "[name]" (up to the last ']', blanks around the
// name dropped) opens a section;
// otherwise "key = value" with blanks around key and value dropped; a line without '=' is a key
// without value (it reads as missing). Lines before the first section belong to no section.
// Sections and keys are found without regard to letter case; with duplicates the first section
// of that name, and the first key in it, count. Lines may end in LF or CRLF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat::profile {

// GetPrivateProfileStringA on the text of a file (empty for a missing file). Writes at most cap
// bytes into out (cap 0: nothing) and returns the number of characters written before the
// terminator. section == nullptr lists the section names, key == nullptr the keys of the
// section (the default when there is no such section): each name NUL-terminated, the list ended
// by a second NUL; a list that does not fit is cut and cap − 2 returned.
uint32_t GetString(std::string_view text, const char* section, const char* key, const char* dflt,
                   char* out, uint32_t cap);

// GetPrivateProfileIntA: the value read as GetString does, then its leading decimal number
// (blanks and one sign allowed before it, "0x", "0o" and "0b" select base 16, 8 and 2; wraps
// modulo 2^32); dflt when the value is empty or missing.
uint32_t GetInt(std::string_view text, const char* section, const char* key, int32_t dflt);

// WritePrivateProfileStringA on the text of a file: value == nullptr deletes the key (its first
// occurrence), key == nullptr deletes the first section of that name with all its lines. Otherwise
// the value (without leading blanks, cut at a line break so that it cannot start new lines)
// replaces the value of the key, or the key is added after the last line of its section, or the
// section is added at the end of the text. Other lines are kept byte for byte; new lines end in
// CRLF. Returns false (text unchanged) for a null section. *changed tells whether the text
// differs.
bool SetString(std::string* text, const char* section, const char* key, const char* value,
               bool* changed);

// Removes every section of that name (not only the first, as a key-less write does), each with
// all its lines. Returns whether anything was removed.
bool RemoveSections(std::string* text, std::string_view section);

// A file's text parsed once: every key of the first section of each name, first occurrence
// first, found by a hash look-up, so that a loader reading hundreds of keys reads and parses
// its file once. Answers exactly as GetString does on the same text for a named section and key.
struct Table {
  std::string text;
  struct Value {
    size_t begin, size;  // in text
    bool has_value;
  };
  std::unordered_map<std::string, Value> entries;  // key: section and key, lower case, '\n' between
};
void BuildTable(std::string text, Table* out);
uint32_t TableGetString(const Table& t, const char* section, const char* key, const char* dflt,
                        char* out, uint32_t cap);

}  // namespace plat::profile

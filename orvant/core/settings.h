// The navigator's settings file "qx_orlex.cnf" in the simulator's own folder, and that folder.
//
// An INI-style file read and written through the platform's private-profile functions, nothing
// cached. Sections used: "ORVANT" (TC text colour, TB background colour, EXTINTDB external
// intersection list) and "ORLEX" (CDPATH, the disc scenery folder, read as text by the database
// builder). What each key means belongs to the code that uses it.
//
// Every call runs on the worker thread (brightness steps, power-on colour loading, database
// loading and building).
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr const char* kSettingsFileName = "qx_orlex.cnf";

// The simulator's folder with its trailing backslash: the full path of the program that loaded
// the modules, cut after its last backslash (or slash). Writes at most cap bytes including the
// terminator (cap of plat::kMaxPath is enough for any path the platform gives) and returns the
// length; an empty text when the program path has no folder part or is too long to be read
// whole (kMaxPath characters or more). With no folder the settings file is neither read nor
// written, and the database files have no place (a critical error): nothing is ever put in a
// parent of the simulator's folder or in the current folder.
size_t ModulePath(char* out, size_t cap);

// Stores value as an unsigned decimal under key in section; the file and the section are
// created when missing. A failure to write is not reported.
void WriteSetting(const char* section, const char* key, uint32_t value);
// Stores several keys of one section in one replacement of the file, so that a power cut
// leaves all of them old or all new (the two display colours).
struct SettingValue {
  const char* key;
  uint32_t value;
};
void WriteSettings(const char* section, const SettingValue* values, size_t count);

// Reads key of section. Answers 0 and leaves *out unchanged when the file, section or key is
// missing or the stored text is "NULL"; otherwise stores the value's leading decimal number (as
// a signed 32-bit conversion, clamped to that range; 0 when the text holds no number) into *out
// when out is not null, and answers 1.
int ReadSetting(const char* section, const char* key, int32_t* out);

// The text form of ReadSetting (CDPATH): copies the stored text (at most 259 characters) into
// out and answers 1, or answers 0 and leaves out unchanged when it is absent or "NULL".
int ReadSettingText(const char* section, const char* key, char* out, size_t cap);

// Converts a stored setting text as ReadSetting does: leading blanks, an optional sign, decimal
// digits; clamped to the 32-bit range.
int32_t SettingTextToInt(const char* text);

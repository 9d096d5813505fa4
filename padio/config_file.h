// The per-aircraft configuration file: "<simulator folder>\gauges\PadIO_CFG\PadIO_<ATC id>.cfg",
// a private-profile file with every setting in section "pad_IO" (keys "JoyKanal_1",
// "KoefKanal_1", ... "KeyButton_31", "elev_trim_delta", ...), numbers written as _gcvt writes
// them and read back with atof.
//
// Loading trusts nothing: a value that is missing (read as "-2"), not a number, or out of the
// configuration screen's range leaves the setting as it was or holds it to that range, and a
// reference to a device or button id that cannot exist unbinds the channel or key function.
// Simulator's thread only.
#pragma once

#include <cstddef>

#include "pad_tables.h"

namespace padio {

constexpr char kConfigSection[] = "pad_IO";
constexpr char kConfigFolder[] = "gauges\\PadIO_CFG";
constexpr char kConfigPrefix[] = "PadIO_";
constexpr char kConfigSuffix[] = ".cfg";
constexpr size_t kMaxAtcIdInName = 64;  // characters of the identification in the file name
constexpr size_t kPathRoom = 260;

// The file for an aircraft: the program's drive and folder (from its full path, e.g.
// "C:\FS9\FS9.EXE"), then the folder and the name. Separators, colons, ".." and characters a
// file name cannot hold are replaced by underscores and the identification is cut to
// kMaxAtcIdInName characters, so the file always lies in the configuration folder. False (out
// empty) when the result would not fit kPathRoom.
bool BuildConfigPath(const char* program_path, const char* atc_id, char* out, size_t cap);
// The configuration folder of a file path built above (everything before the last '\').
bool ConfigFolderOf(const char* path, char* out, size_t cap);

// Writes every setting: the section is built whole and the file replaced once (a cut save leaves
// the old file or the new one; every earlier section of that name goes, so no stale key stays).
// True when the file was written; false also for a read-only file, which is left as it was.
bool SaveConfig(const PadTables& t, const char* path);

// Reads every setting from one read of the file. True when every key was present and sound (the load lamp may light).
bool LoadConfig(PadTables* t, const char* path);

}  // namespace padio

// Private-profile (INI) files handled whole: a loader reads its file once into a table and takes
// every key from there; a saver reads the text once, edits it in memory and puts the new file in
// place in one step. Used by every file the modules keep (settings, user waypoints, flight plans,
// joystick configuration) on both backends, so that
//  - loading never re-reads the file key by key (hundreds of keys: one read, one parse);
//  - a save that is cut at any moment (power cut, killed process, full disc) leaves the old
//    file or the new one, never a mix: the new text goes to "<file>.new" beside it, is flushed
//    to the disc, then replaces the file (rename on posix, MoveFileEx with write-through on
//    Windows); a "<file>.new" left by a cut save is removed when the file is next read;
//  - a read-only file is not written (the save fails and the file keeps its mode), as the
//    Windows profile functions refuse it;
//  - a file far above any real size (kProfileFileLimit) is treated as a damaged one: it reads
//    as empty and is never written over, so a save to it fails.
// The text functions follow the Windows profile functions (see common/profile_text.h).
// Any thread; calls on the same file must not overlap (each module keeps its files on one thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Far above the largest real file (a full fpls.dat is about 60 KB, a full users.dat 20 KB).
constexpr size_t kProfileFileLimit = 1u << 20;

enum class ProfileRead {
  Loaded,   // the file's text
  Missing,  // no such file: empty text
  Refused,  // unreadable or larger than kProfileFileLimit: empty text, never written over
};

// The whole text of a file.
ProfileRead ReadProfileText(const char* file, std::string* text);

// A file's keys, read and parsed once.
struct ProfileTable;
ProfileTable* LoadProfileTable(const char* file, ProfileRead* status);  // never nullptr
void FreeProfileTable(ProfileTable* table);
// GetPrivateProfileStringA's answer for one key (section and key given) from the table.
uint32_t TableString(const ProfileTable* table, const char* section, const char* key,
                     const char* dflt, char* out, uint32_t cap);

// WritePrivateProfileStringA on text in memory (value nullptr deletes the key, key nullptr the
// first section of that name); false for a null section.
bool EditProfileText(std::string* text, const char* section, const char* key, const char* value);
// Removes every section of that name.
void RemoveProfileSections(std::string* text, const char* section);

// Puts text in place as the file's whole content in one step (see above). False, and the file
// as it was, when the file is read-only, its folder missing or not writable, or the disc full.
bool ReplaceProfileFile(const char* file, const std::string& text);

// The three steps of a save: read (a refused file is not written over), edit, replace.
// edit gets the current text; it answers false to leave the file alone (the save then counts
// as done). False when the file could not be read or written.
using ProfileEditFn = bool (*)(void* ctx, std::string* text);
bool UpdateProfileFile(const char* file, ProfileEditFn edit, void* ctx);

// For power-cut tests: from now on every save stops for good just before its n-th disc
// operation counted from this call (each write of up to 4 KB, the flush, the close and the
// replacement count one each), leaving the disc as a power cut at that moment would leave it;
// the save answers false. n <= 0 switches this off.
void CutSavesAfter(int n);
// Called by the backends before each disc operation of a save: false once the cut is reached.
bool SaveOperationAllowed();

}  // namespace plat

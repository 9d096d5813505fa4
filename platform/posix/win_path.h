// Windows paths on a Linux file system: a simulator folder copied from Windows works unchanged.
#pragma once

#include <string>

namespace plat::posix {

// Maps a path as a module forms it on Windows ("C:\FS9\Scenery\World\scenery\APX12345.BGL",
// '\' or '/' separators, any letter case, an optional drive prefix "X:" which is dropped) to the
// host path it names. Each component is matched against the entries of its folder without
// regard to letter case (an exact match is preferred; among several others the first in byte
// order). A component that does not exist keeps the case it was given, so a file or folder
// created through the result gets the name as written. A path starting with a separator is
// taken from the root, any other from the current folder.
std::string ResolvePath(const char* path);

// The path with '/' separators and without its drive prefix (into *out), and whether
// ResolvePath takes it as it stands whenever it exists as written: an absolute path with no
// "." or ".." component, no empty component and no trailing separator. A caller that finds
// such a path existing (a file it opened for reading, say) spares the separate look-up.
bool PathAsWritten(const char* path, std::string* out);

// Splits a Windows path at its last separator: the folder part (empty when there is none) and
// the last component.
void SplitLastComponent(const char* path, std::string* folder, std::string* last);

// Whether a file name matches a wildcard pattern as FindFirstFile matches it: '*' any run of
// characters, '?' exactly one, letters without regard to case; a trailing ".*" also matches a
// name without extension, so "*.*" matches every name.
bool MatchWildcard(const char* pattern, const char* name);

}  // namespace plat::posix

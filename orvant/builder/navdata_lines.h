// Lines of a navigation data text file, read in pieces: plain or gzip-compressed (told by the
// file's own first bytes, not its name), never held whole in memory.
//
// A line ends at LF; the LF and one CR before it are not part of it, and a lone CR also ends a
// line (some published files use old Macintosh line ends). A line longer than kNavdataLineMax
// bytes is passed over to its end and counted, never returned cut. A compressed file that ends
// early or is damaged gives the lines read before the damage and then reports it (damaged()); the
// part of a line cut by the damage is not returned.
//
// Worker thread during a database build, or the command-line tool; one reader per file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr size_t kNavdataLineMax = 4096;

struct NavdataLines;

// Opens a file given by a Windows-form path (platform layer) or a plain path; nullptr when it
// cannot be opened, or when it is a folder.
NavdataLines* OpenNavdataLines(const char* path);
void CloseNavdataLines(NavdataLines* lines);  // nullptr does nothing

// The next line, valid until the next call; false at the end of the data (or at the damage).
bool NextNavdataLine(NavdataLines* lines, std::string_view* line);

// Lines passed over for being longer than kNavdataLineMax.
uint32_t LongLinesSkipped(const NavdataLines* lines);
// The data ended early or could not be decompressed (a truncated or damaged gzip stream, a read
// error).
bool NavdataDamaged(const NavdataLines* lines);
// Bytes of the file read so far and the file's size (0 when unknown): the progress of the read.
uint64_t NavdataBytesRead(const NavdataLines* lines);
uint64_t NavdataFileSize(const NavdataLines* lines);

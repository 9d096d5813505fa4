// Splitting a text file's bytes into lines, and the record-count trailer of the database files.
//
// Pure functions over bytes (any thread), plus ReadWholeFile (the thin file wrapper).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The longest line the database loader reads for a one-line record (its CR LF not counted);
// the builder keeps every line it writes within it. Airport lines have a limit of their own.
inline constexpr size_t kRecordLineMax = 258;

// Walks the lines of a buffer. A line ends at LF; the LF and one CR before it are not part of
// the line. The last line may end without a line break; an empty buffer has no lines.
struct LineCursor {
  const char* pos;
  const char* end;
};
LineCursor LinesOf(const char* data, size_t size);
// Stores the next line into *line and answers true; false at the end of the buffer.
bool NextLine(LineCursor* cursor, std::string_view* line);

// Number of lines NextLine would give.
size_t CountLines(const char* data, size_t size);

// The trailer of a database file: the record count written as eight upper-case hexadecimal
// digits and CR LF after the last record. It is found as the last line with content (blank
// lines and blanks after it, as a hand edit may leave, are passed over) when that line holds
// one to eight hexadecimal digits and nothing else but blanks. Answers whether there is one;
// *count is its value (0 without one) and *records_size the bytes before its line (the whole
// buffer without one), where the record lines are.
bool FindRecordTrailer(const char* data, size_t size, uint32_t* count, size_t* records_size);

// The record count of a database file's trailer (FindRecordTrailer); 0 without a trailer.
uint32_t ParseRecordCount(const char* data, size_t size);

// Reads a whole file (Windows-form path through the platform layer) into *out. false when it
// cannot be opened or read (then *out is empty).
bool ReadWholeFile(const char* path, std::vector<char>* out);

// A file's bytes in a buffer that is not cleared before the file is read into it, and is kept
// for the next file that fits.
struct FileBytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;      // bytes of the file
  size_t capacity = 0;  // bytes of the buffer
};
// ReadWholeFile into such a buffer. false when the file cannot be opened or read, or memory
// runs out (then size is 0).
bool ReadWholeFile(const char* path, FileBytes* out);

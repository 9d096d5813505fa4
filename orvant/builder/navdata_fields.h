// Pieces shared by the navigation data readers: splitting a line into its fields, numbers that
// must be whole and finite, the header line, idents and names as database values. Pure functions;
// any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "builder/navdata_readers.h"
#include "builder/record_text.h"

// Up to kMaxNavdataFields blank-separated fields of a line, and where each starts (so that a
// name can be taken as the rest of the line from a field on).
inline constexpr int kMaxNavdataFields = 32;
struct NavdataFields {
  std::string_view line;
  std::string_view field[kMaxNavdataFields];
  int count = 0;
};
void SplitNavdataLine(std::string_view line, NavdataFields* out);
// The line from field k on, blanks around it removed; empty when there is no field k.
std::string_view RestFrom(const NavdataFields& f, int k);

// The whole text is one number (a decimal with optional sign, fraction and exponent; no "nan"
// or "inf"); false otherwise.
bool ParseNavdataDouble(std::string_view text, double* out);
bool ParseNavdataInt(std::string_view text, int64_t* out);

// A latitude and longitude inside -90..90 and -180..180.
bool NavdataPositionValid(double lat, double lon);

// The header of a file: blank lines and an "I" or "A" line are passed over; the first other line
// gives the version (its leading number) and the cycle. Answers false when the data ends first.
// The line after the header is the first data line.
bool ReadNavdataHeader(NavdataLines* lines, NavdataFileReport* file);

// Ident rules: one to five letters and digits (upper-cased into out, kIdentText bytes).
inline constexpr size_t kIdentText = 6;
bool NavdataIdent(std::string_view text, char out[kIdentText]);
// An ident a pilot can enter as an intersection: not one character, not starting with "0".
bool PointIdentUsable(const char* ident);

// Appends a name as a database value: upper-cased, a byte beyond ASCII (a UTF-8 sequence taken
// whole) as "?", at most max_chars characters, cleaned as scenery names are.
void AppendNavdataName(RecordText* out, std::string_view name, size_t max_chars);

// Counts a skipped line.
inline void Skip(const NavdataRead& read, NavdataSkip why) { ++read.tally->skipped[why]; }

// Reads the lines of the data part: calls row(fields) for each non-blank line until row 99 or the
// end; counts long lines, reports progress and fills lines/damaged of the file report.
template <typename Row>
void ForEachNavdataRow(NavdataLines* lines, const NavdataRead& read, NavdataFileReport* file,
                       Row row) {
  std::string_view line;
  NavdataFields fields;
  uint32_t since_progress = 0;
  while (NextNavdataLine(lines, &line)) {
    ++file->lines;
    if (++since_progress == 16384) {
      since_progress = 0;
      if (read.progress) read.progress(read.progress_ctx, NavdataBytesRead(lines),
                                       NavdataFileSize(lines));
    }
    SplitNavdataLine(line, &fields);
    if (fields.count == 0) continue;
    if (fields.field[0] == "99") break;
    row(fields);
  }
  read.tally->skipped[kSkipLongLine] += LongLinesSkipped(lines);
  file->damaged = NavdataDamaged(lines);
}

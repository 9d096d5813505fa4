// The navigation data readers (airports, navaids, intersections) from arbitrary bytes: the first
// byte chooses the reader, the rest is the file, plain or gzip-compressed as its bytes say. Every
// record written must be counted in the tally and in the output's record counters, and every
// record line must end with its line break.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "builder/navdata_lines.h"
#include "builder/navdata_readers.h"
#include "builder/scenery_output.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int kind = data[0] % kNavdataFileKinds;
  FuzzFolderWrite("navdata.dat", data + 1, size - 1);
  NavdataLines* lines = OpenNavdataLines((FuzzFolder() + "/navdata.dat").c_str());
  if (lines == nullptr) std::abort();
  std::string text[kDatabaseFileCount];
  SceneryOutput out{};
  for (int k = 0; k < kDatabaseFileCount; ++k) out.files[k] = StringSink(&text[k]);
  NavdataTally tally;
  NavdataRead read{&out, &tally, false, nullptr, nullptr};
  NavdataFileReport file;
  switch (kind) {
    case kNavdataAirports: ReadAirportData(lines, read, &file); break;
    case kNavdataNavaids: ReadNavaidData(lines, read, &file); break;
    default: ReadFixData(lines, read, &file); break;
  }
  CloseNavdataLines(lines);
  if (out.counts[kNdbFile] != tally.ndbs || out.counts[kVorFile] != tally.vors ||
      out.counts[kAirportFile] != tally.airports ||
      out.counts[kIntersectionFile] != tally.intersections)
    std::abort();
  for (const std::string& t : text) {
    if (!t.empty() && t.back() != '\n') std::abort();
  }
  return 0;
}

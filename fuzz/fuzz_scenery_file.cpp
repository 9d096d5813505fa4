// The current-format scenery reader from arbitrary bytes: it must stay inside the bytes, end,
// and write only whole record lines, one per counted record (two per airport).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "builder/scenery_reader.h"
#include "scenery_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string files[kDatabaseFileCount];
  SceneryOutput out{};
  for (int i = 0; i < kDatabaseFileCount; ++i) out.files[i] = StringSink(&files[i]);
  ReadSceneryFile(data, size, &out);
  CheckSceneryOutput(files, out);
  return 0;
}

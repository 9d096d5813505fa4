// The external intersection list "isec.txt" from arbitrary bytes.
#include <cstdint>
#include <cstdlib>

#include "navdb/database.h"
#include "navdb/database_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t kept = LoadIsecFromBytes(reinterpret_cast<const char*>(data), size);
  if (kept != g_nav_db.intersection_count) std::abort();
  UnloadDatabase();
  return 0;
}

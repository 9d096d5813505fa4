// The database build over the scenery writer's demonstration world (Moscow region, local areas
// and a disc cabinet with a current-format and an old-format file) gives exactly the bytes it
// gave when every number of the database lines was written with printf ("%f", "%.2f", "%d",
// "%lu", "%.8lu", "%.8X"). The sizes and FNV-1a hashes below were recorded from that build; a
// change in the build's text, in its order of files or in its number formatting shows here.
//
// If the demonstration world itself is changed on purpose (tools/scenery_writer), record the new
// values only after checking the new output line by line against a printf-formatted reading.
// QXD_APT.DAT was recorded again when the runway-diagram airports UUQD and UUQK were added: its
// only differences are their two lines each and the airport count (0000014A to 0000014C).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/build_folder.h"
#include "display/screen_buffer.h"
#include "world_files.h"
#include "world_generators.h"

namespace {

uint64_t Fnv1a64(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

struct RecordedFile {
  const char* name;
  size_t size;
  uint64_t fnv;
};

constexpr RecordedFile kRecorded[] = {
    {"QXD_NDB.DAT", 9112, 0x6f687aeca1bc77d3ull},
    {"QXD_VOR.DAT", 8860, 0x695b51cee1e53dfeull},
    {"QXD_APT.DAT", 135492, 0x094c867cede0999eull},
    {"QXD_WPT.DAT", 31846, 0xc19591a71d19fcb6ull},
    {"QXD_SUP.DAT", 2954, 0xe531288a728522caull},
};

TEST(DemoWorldOutput, DatabaseFilesAreByteForByteAsRecorded) {
  CreateScreenLock();
  BuildFolder sim;
  std::string error;
  ASSERT_TRUE(WriteSceneryWorld(DemoWorld(sim.host() + "/CD"), sim.host(), &error)) << error;
  ASSERT_TRUE(sim.Build());
  for (const RecordedFile& f : kRecorded) {
    std::string text = sim.Database(f.name);
    EXPECT_EQ(text.size(), f.size) << f.name;
    EXPECT_EQ(Fnv1a64(text), f.fnv) << f.name << std::hex << " fnv 0x" << Fnv1a64(text);
  }
}

}  // namespace

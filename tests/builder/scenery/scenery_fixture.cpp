/*
 * Builds test inputs from text descriptions and reads them back through the current-format or
 * old-format scenery reader. Describe parses a description, and SceneryBytes or OldSceneryBytes
 * encode only the first file of the matching kind. Read points each database file's sink at a
 * string in a ReadBack, runs the chosen reader over a heap copy of the bytes, then copies the
 * per-file record counts out of the output. Lines splits the resulting text for tests that check
 * single lines.
 */
#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "bgl_encode.h"
#include "builder/old_scenery_reader.h"
#include "builder/scenery_reader.h"
#include "description.h"

SceneryWorld Describe(const std::string& description) {
  SceneryWorld world;
  std::string error;
  EXPECT_TRUE(ParseDescription(description, &world, &error)) << error;
  return world;
}

std::vector<uint8_t> SceneryBytes(const std::string& description) {
  SceneryWorld w = Describe(description);
  // A description without a current-format file yields empty bytes, which the readers then get
  // with size 0.
  if (w.files.empty()) return {};
  return EncodeSceneryFile(w.files.front());
}

std::vector<uint8_t> OldSceneryBytes(const std::string& description) {
  SceneryWorld w = Describe(description);
  if (w.old_files.empty()) return {};
  return EncodeOldSceneryFile(w.old_files.front());
}

namespace {
ReadBack Read(const std::vector<uint8_t>& bytes, bool old) {
  ReadBack back;
  SceneryOutput out{};
  for (int i = 0; i < kDatabaseFileCount; ++i) out.files[i] = StringSink(&back.files[i]);
  // Empty input still gets one allocated byte so there is a buffer to point at; the reader is told
  // the size is 0 and that byte is never filled.
  std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() ? bytes.size() : 1]);
  if (!bytes.empty()) std::memcpy(exact.get(), bytes.data(), bytes.size());
  if (old)
    ReadOldSceneryFile(exact.get(), bytes.size(), &out);
  else
    ReadSceneryFile(exact.get(), bytes.size(), &out);
  for (int i = 0; i < kDatabaseFileCount; ++i) back.counts[i] = out.counts[i];
  return back;
}
}  // namespace

ReadBack ReadCurrent(const std::vector<uint8_t>& bytes) { return Read(bytes, false); }
ReadBack ReadOld(const std::vector<uint8_t>& bytes) { return Read(bytes, true); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t lf = text.find('\n', at);
    if (lf == std::string::npos) lf = text.size();
    lines.push_back(text.substr(at, lf - at));
    // Stepping past the "\n" means a trailing newline adds no empty last line, while inner empty
    // lines are kept: "a\n\nb" gives "a", "", "b".
    at = lf + 1;
  }
  return lines;
}

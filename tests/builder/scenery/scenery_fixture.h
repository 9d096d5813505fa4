// Test helpers: fixtures stated as scenery-writer descriptions, read back through the readers
// into strings, one per database file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/scenery_output.h"
#include "scenery_model.h"

struct ReadBack {
  std::string files[kDatabaseFileCount];
  uint32_t counts[kDatabaseFileCount] = {};
  const std::string& ndb() const { return files[kNdbFile]; }
  const std::string& vor() const { return files[kVorFile]; }
  const std::string& apt() const { return files[kAirportFile]; }
  const std::string& wpt() const { return files[kIntersectionFile]; }
  const std::string& sup() const { return files[kSupplementalFile]; }
};

// Parses a description (the test fails on a parse error).
SceneryWorld Describe(const std::string& description);

// The bytes of the first current-format / old-format file of a description.
std::vector<uint8_t> SceneryBytes(const std::string& description);
std::vector<uint8_t> OldSceneryBytes(const std::string& description);

// Reads bytes with a reader. The bytes are copied into a buffer of exactly their size, so that a
// read past the end is caught by the address sanitizer.
ReadBack ReadCurrent(const std::vector<uint8_t>& bytes);
ReadBack ReadOld(const std::vector<uint8_t>& bytes);

// Every line of a text, without its "\n".
std::vector<std::string> Lines(const std::string& text);

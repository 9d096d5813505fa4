// Idents as the scenery files store them: a 32-bit packed value.
//
// The low 5 bits are dropped and the rest is written in base 38, most significant digit first:
// digit d is the character d + 46 for d below 12 (2..11 are "0".."9") and d + 53 otherwise
// (12..37 are "A".."Z"). A value without digits (below 32) decodes to the one-character ident
// "0". 27 bits give at most six characters.
//
// Not the database's own key (navdb/packed_ident.h encodes texts into keys); this only decodes
// what the scenery files hold. Pure functions; worker thread during a database build.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kSceneryIdentCap = 8;  // six characters, the terminator and one spare

// Writes the decoded ident of a packed value into out (always terminated); answers its length.
size_t DecodePackedIdent(uint32_t value, char out[kSceneryIdentCap]);

// The region-and-airport word of NDBs, VORs and waypoints holds two packed values: the region
// in its low 11 bits, the airport ident in bits 11..31.
// Each answers the length of the ident written.
size_t DecodeRegionOfWord(uint32_t word, char out[kSceneryIdentCap]);
size_t DecodeAirportOfWord(uint32_t word, char out[kSceneryIdentCap]);

// Decoding of the scenery files' packed idents, and the agreement with the database's own key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bgl_encode.h"
#include "builder/scenery_ident.h"
#include "navdb/packed_ident.h"

namespace {

// The decoded ident, checked against the length the decoder answers.
std::string Decode(uint32_t v) {
  char out[kSceneryIdentCap];
  size_t n = DecodePackedIdent(v, out);
  EXPECT_EQ(n, std::strlen(out)) << std::hex << v;
  return out;
}

TEST(PackedIdent, DecodesTheKnownValues) {
  struct Row {
    uint32_t value;
    const char* ident;
  } rows[] = {
      {0x3703E00, "UUEE"}, {0x25C9400, "KJFK"}, {0, "0"},
      {31, "0"},                        // only the dropped low bits
      {(12u * 38 + 12) << 5, "AA"},     // two letters
      {(2u * 38 + 11) << 5, "09"},      // digits are 2..11
      {0xFFFFFFFF, "/OC.JF"},           // six characters; digits 0 and 1 are "." and "/"
  };
  for (const Row& r : rows) EXPECT_EQ(Decode(r.value), r.ident) << std::hex << r.value;
}

TEST(PackedIdent, WriterEncodingAndDatabaseKeyAgree) {
  for (const char* ident : {"UUEE", "KJFK", "A", "SUKAV", "VCVA", "Z9", "12345", "K3X", "ZZZZ9"}) {
    uint32_t v = EncodeIdent(ident);
    EXPECT_EQ(Decode(v), ident);
    EXPECT_EQ(v, PackedIdent(ident)) << ident;
  }
}

TEST(PackedIdent, RegionAndAirportWord) {
  // Region in the low 11 bits, airport ident from bit 11 on.
  uint32_t word = (EncodeIdent("UU") >> 5) | ((EncodeIdent("UUEE") >> 5) << 11);
  char region[kSceneryIdentCap], airport[kSceneryIdentCap];
  EXPECT_EQ(DecodeRegionOfWord(word, region), 2u);
  EXPECT_EQ(DecodeAirportOfWord(word, airport), 4u);
  EXPECT_STREQ(region, "UU");
  EXPECT_STREQ(airport, "UUEE");
  DecodeRegionOfWord(0, region);
  DecodeAirportOfWord(0, airport);
  EXPECT_STREQ(region, "0");
  EXPECT_STREQ(airport, "0");
}

}  // namespace

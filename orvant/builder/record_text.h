// Numbers and texts of the database lines, appended to a record's text without printf.
//
// Each form gives exactly the characters of the printf conversion named beside it, in the C
// locale: the fixed forms round the exact binary value to the nearest decimal, a tie to the even
// digit, as glibc's printf and std::to_chars do. Most values of the scenery files (positions,
// altitudes, lengths, headings, variations) are written by a short integer-only conversion; the
// rest (very large or very small magnitudes, infinities, NaNs) by std::to_chars.
//
// A record is written with Put(text, piece, piece, ...): a piece is a text (std::string_view),
// Fixed{value, decimals}, Int{value} or Unsigned{value, min_digits}.
//
// Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Room FormatFixed needs: the longest "%.17f" of a double (309 integer digits, a sign, the
// point and 17 decimals) with its terminator.
inline constexpr size_t kFixedTextCap = 340;

// "%.<decimals>f" of value into buf (kFixedTextCap bytes); answers the length (no terminator
// written). decimals: 0..17.
size_t FormatFixed(double value, int decimals, char* buf);

// "%.<min_digits>u" of value ("%u" for 1, "%.8lu" for 8) into buf (at least 11 bytes, or
// min_digits when larger); answers the length. min_digits: 1..32.
size_t FormatUnsigned(uint32_t value, int min_digits, char* buf);

// Pieces of a record's text.
struct Fixed {  // "%.<decimals>f"
  double value;
  int decimals;
};
struct Int {  // "%d"
  int value;
};
struct Unsigned {  // "%.<min_digits>u"
  uint32_t value;
  int min_digits;
};

void AppendPiece(std::string* out, Fixed piece);
void AppendPiece(std::string* out, Int piece);
void AppendPiece(std::string* out, Unsigned piece);
inline void AppendPiece(std::string* out, std::string_view piece) { out->append(piece); }

template <typename... Pieces>
void Put(std::string* out, const Pieces&... pieces) {
  (AppendPiece(out, pieces), ...);
}

// "%.8X" of value (the record-count trailer of a database file).
void AppendHex8(std::string* out, uint32_t value);

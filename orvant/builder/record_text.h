// Numbers and texts of the database lines, appended to a record's text without printf.
//
// Each form gives exactly the characters of the printf conversion named beside it, in the C
// locale: the fixed forms round the exact binary value to the nearest decimal, a tie to the even
// digit, as glibc's printf and std::to_chars do. Most values of the scenery files (positions,
// altitudes, lengths, headings, variations) are written by a short integer-only conversion; the
// rest (very large or very small magnitudes, infinities, NaNs) by std::to_chars.
//
// A record is written into a RecordText with Put(text, piece, piece, ...): a piece is a text
// (std::string_view or a NUL-terminated string), Fixed{value, decimals},
// ExactFixed{numerator, shift}, FloatFixed{value}, MilliFixed{thousandths}, Int{value},
// Unsigned{value, min_digits} or SmallText{bytes, size}.
//
// Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

// Room FormatFixed needs: the longest "%.17f" of a double (309 integer digits, a sign, the
// point and 17 decimals) with its terminator.
inline constexpr size_t kFixedTextCap = 340;

// "%.<decimals>f" of value into buf (kFixedTextCap bytes); answers the length (no terminator
// written). decimals: 0..17.
size_t FormatFixed(double value, int decimals, char* buf);
// The same for "%f" and "%.2f", each with code of its own (the forms of nearly every number).
size_t FormatFixed6(double value, char* buf);
size_t FormatFixed2(double value, char* buf);

// "%f" of the exact value numerator / 2^shift (shift 0..63), into buf (kFixedTextCap bytes):
// the same text as FormatFixed6 of that value held in a double, which must hold it exactly
// (|numerator| below 2^53). Values stored as binary fractions (the scenery files' positions)
// are written this way with integer steps only.
size_t FormatExactFixed6(int64_t numerator, int shift, char* buf);

// "%f" of a single-precision value (widened to double as printf takes it): the exact binary
// fraction it is, with integer steps, for the magnitudes of lengths and headings.
size_t FormatFloatFixed6(float value, char* buf);

// "%f" of thousandths * 0.001 computed in double (an altitude in millimetres as metres): the
// exact quotient's digits, which that product always rounds to.
size_t FormatMilliFixed6(int32_t thousandths, char* buf);

// "%.<min_digits>u" of value ("%u" for 1, "%.8lu" for 8) into buf (at least 11 bytes, or
// min_digits when larger); answers the length. min_digits: up to 32 (below 1 counts as 1).
size_t FormatUnsigned(uint32_t value, int min_digits, char* buf);

// One record's text being written: a growable run of bytes whose room is kept from record to
// record, so that writing a record allocates nothing once the longest one has been met.
struct RecordText {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;  // bytes written
  size_t cap = 0;   // room in bytes
};

// Makes room for n more bytes after the text; answers where they go (size is not changed).
inline char* RecordRoom(RecordText* text, size_t n) {
  if (text->cap - text->size < n) {
    size_t cap = text->cap < 256 ? 256 : text->cap;
    while (cap - text->size < n) cap *= 2;
    std::unique_ptr<char[]> bytes(new char[cap]);
    if (text->size > 0) std::memcpy(bytes.get(), text->bytes.get(), text->size);
    text->bytes = std::move(bytes);
    text->cap = cap;
  }
  return text->bytes.get() + text->size;
}

// Pieces of a record's text.
struct Fixed {  // "%.<decimals>f"
  double value;
  int decimals;
};
struct ExactFixed {  // "%f" of numerator / 2^shift, exactly (see FormatExactFixed6)
  int64_t numerator;
  int shift;
};
struct FloatFixed {  // "%f" of a single-precision value
  float value;
};
struct MilliFixed {  // "%f" of thousandths * 0.001
  int32_t thousandths;
};
struct Int {  // "%d"
  int value;
};
struct Unsigned {  // "%.<min_digits>u"
  uint32_t value;
  int min_digits;
};
// A text of at most kSmallTextRoom bytes held in a buffer of at least that many (an ident, a
// region): copied as one fixed-size block, of which only its own bytes count.
inline constexpr size_t kSmallTextRoom = 8;
struct SmallText {
  const char* bytes;
  size_t size;  // at most kSmallTextRoom
};

// The most bytes a piece can take, and the writing of it at p (answering the end).
inline size_t PieceBound(std::string_view piece) { return piece.size(); }
inline size_t PieceBound(Fixed) { return kFixedTextCap; }
inline size_t PieceBound(ExactFixed) { return kFixedTextCap; }
inline size_t PieceBound(FloatFixed) { return kFixedTextCap; }
inline size_t PieceBound(MilliFixed) { return 16; }  // "-2147483.648000"
inline size_t PieceBound(Int) { return 11; }
inline size_t PieceBound(SmallText) { return kSmallTextRoom; }
inline size_t PieceBound(Unsigned piece) {
  return piece.min_digits > 10 ? static_cast<size_t>(piece.min_digits) : 10;
}

inline char* WritePiece(char* p, std::string_view piece) {
  std::memcpy(p, piece.data(), piece.size());
  return p + piece.size();
}
inline char* WritePiece(char* p, Fixed piece) {
  if (piece.decimals == 6) return p + FormatFixed6(piece.value, p);
  if (piece.decimals == 2) return p + FormatFixed2(piece.value, p);
  return p + FormatFixed(piece.value, piece.decimals, p);
}
// The integer-only conversion of FormatExactFixed6, for a magnitude below 2^44 and a shift of
// 0..63, the sign given apart; answers the end of the text.
char* WriteExactFixed6(bool negative, uint64_t magnitude, int shift, char* p);
inline char* WritePiece(char* p, ExactFixed piece) {
  const uint64_t magnitude = piece.numerator < 0 ? 0 - static_cast<uint64_t>(piece.numerator)
                                                 : static_cast<uint64_t>(piece.numerator);
  if (piece.shift >= 0 && piece.shift <= 63 && magnitude < (uint64_t{1} << 44)) {
    return WriteExactFixed6(piece.numerator < 0, magnitude, piece.shift, p);
  }
  return p + FormatExactFixed6(piece.numerator, piece.shift, p);
}
inline char* WritePiece(char* p, FloatFixed piece) {
  return p + FormatFloatFixed6(piece.value, p);
}
inline char* WritePiece(char* p, MilliFixed piece) {
  return p + FormatMilliFixed6(piece.thousandths, p);
}
// "%d" of any int; WritePiece below writes the one- and two-digit values (counts, runway
// numbers, types) itself.
char* WriteInt(char* p, int value);
inline char* WritePiece(char* p, Int piece) {
  const uint32_t v = static_cast<uint32_t>(piece.value);
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) {
    p[0] = static_cast<char>('0' + v / 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
  }
  return WriteInt(p, piece.value);
}
inline char* WritePiece(char* p, SmallText piece) {
  std::memcpy(p, piece.bytes, kSmallTextRoom);
  return p + (piece.size < kSmallTextRoom ? piece.size : kSmallTextRoom);
}
inline char* WritePiece(char* p, Unsigned piece) {
  return p + FormatUnsigned(piece.value, piece.min_digits > 32 ? 32 : piece.min_digits, p);
}

// Texts are taken as std::string_view; the other pieces as they are.
inline std::string_view AsPiece(const char* text) { return std::string_view(text); }
inline std::string_view AsPiece(std::string_view text) { return text; }
inline Fixed AsPiece(Fixed piece) { return piece; }
inline ExactFixed AsPiece(ExactFixed piece) { return piece; }
inline FloatFixed AsPiece(FloatFixed piece) { return piece; }
inline MilliFixed AsPiece(MilliFixed piece) { return piece; }
inline Int AsPiece(Int piece) { return piece; }
inline Unsigned AsPiece(Unsigned piece) { return piece; }
inline SmallText AsPiece(SmallText piece) { return piece; }

// Both inlined into each writer, so that the length of every literal text is a constant and its
// copy a few moves.
template <typename... Pieces>
[[gnu::always_inline]] inline void PutPieces(RecordText* text, const Pieces&... pieces) {
  char* p = RecordRoom(text, (PieceBound(pieces) + ... + 0));
  ((p = WritePiece(p, pieces)), ...);
  text->size = static_cast<size_t>(p - text->bytes.get());
}

// Appends the pieces to the text, in order.
template <typename... Pieces>
[[gnu::always_inline]] inline void Put(RecordText* text, const Pieces&... pieces) {
  PutPieces(text, AsPiece(pieces)...);
}

// "%.8X" of value (the record-count trailer of a database file) into buf (8 bytes).
void FormatHex8(uint32_t value, char* buf);

// How the host prints a module's character screen and values: code page 1251 characters as
// UTF-8, the navigator's symbol codes 1..7 as the circled digits U+2460..U+2466, attribute
// words as one letter a cell, and numbers in one fixed format. Pure functions, any thread;
// the same bytes on every platform (no locale, no iconv).
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Appends the UTF-8 form of one screen character: 0 as a space; 1..7 as ①..⑦; other control
// codes (8..31, 127) and the unassigned 0x98 as '?'; 32..126 as ASCII; 128..255 through the
// code page 1251 table.
void AppendScreenChar(unsigned char c, std::string* out);

// The Unicode code point of a code page 1251 byte (0 for the unassigned 0x98).
uint32_t Cp1251CodePoint(unsigned char c);

// One letter per attribute word: '.' none, 'I' inverse, 'B' blink, 'X' blink+inverse,
// 's' small, 't' small+transparent, 'p' small packed, 'P' small packed+inverse, '?' any other.
char AttributeLetter(uint32_t attr);

// A number with `decimals` decimals (0..6, as "%.*f" but exact ties rounded to even on every
// platform), trailing zeros (and a trailing point) removed; "-0" prints as "0"; "nan", "inf",
// "-inf" for the special values.
constexpr int kNumberDecimals = 6;
std::string FormatNumber(double v, int decimals = kNumberDecimals);

}  // namespace host

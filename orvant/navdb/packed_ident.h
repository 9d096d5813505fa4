// The packed ident: the 32-bit key of an ident text in the ident map (and the form the scenery
// files store idents in).
//
// Each character becomes a base-38 digit — "0".."9" are 2..11, "A".."Z" are 12..37; in general a
// character code c gives c + 7 - 53 when c <= 64, else c - 53 — accumulated most significant
// first (value = value * 38 + digit), and the result shifted left by 5 bits, all in 32-bit
// unsigned arithmetic that wraps. Idents of up to five letters and digits never share a key;
// longer texts, or texts with other characters, may collide with another ident's key (a lookup
// then finds that ident's records, as the device does).
#pragma once

#include <cstddef>
#include <cstdint>

using PackedKey = uint32_t;

// Digit of one character (wraps like the key arithmetic for characters outside the alphabet).
uint32_t IdentDigit(unsigned char c);
// Key of a NUL-terminated text (the empty text gives 0). Any thread; pure.
PackedKey PackedIdent(const char* text);
// The same for a text field that may lack its terminator: at most max_len characters are read.
PackedKey PackedIdentN(const char* text, size_t max_len);

// Runs a fixed sequence of private-profile writes and reads through plat:: and prints every
// answer, so that the output of the posix reader/writer can be compared line for line with that
// of the Windows functions (ini_diff.sh). Usage: platform_ini_diff <writable folder>
//
// Each answer prints the return value and the buffer up to and including the terminator at the
// returned length (NUL shown as \0); buffers are filled with '#' first, so stray writes show.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// Path of the profile file that every helper reads and writes. main sets it before the first call.
std::string g_file;

// Prints bytes 0 through ret inclusive, so the terminator expected at index ret shows as \0.
// Printing stops at cap, so nothing past the space handed to the reader is printed. For example,
// ret=3 and "abc\0" print "abc\0". Bytes below 32 or at 127 and above print as \xNN, so '#' filler
// and cut values stay visible.
void Show(const char* label, uint32_t ret, const char* buf, uint32_t cap) {
  std::printf("%s: ret=%u \"", label, ret);
  for (uint32_t i = 0; i <= ret && i < cap; ++i) {
    unsigned char ch = static_cast<unsigned char>(buf[i]);
    if (ch == 0) std::printf("\\0");
    else if (ch < 32 || ch >= 127) std::printf("\\x%02x", ch);
    else std::putchar(ch);
  }
  std::printf("\"\n");
}

void Read(const char* label, const char* section, const char* key, const char* dflt, uint32_t cap) {
  char buf[256];
  // Filling with '#' means any byte the reader did not write shows as '#'. The 256-byte buffer is
  // larger than every cap used here (at most 128).
  std::memset(buf, '#', sizeof buf);
  uint32_t ret = plat::ReadProfileString(section, key, dflt, buf, cap, g_file.c_str());
  Show(label, ret, buf, cap);
}

void ReadInt(const char* label, const char* section, const char* key, int32_t dflt) {
  // %u prints the result unsigned, so a negative value such as -5 would appear as 4294967291 on
  // both platforms.
  std::printf("%s: int=%u\n", label, plat::ReadProfileInt(section, key, dflt, g_file.c_str()));
}

void Write(const char* label, const char* section, const char* key, const char* value) {
  std::printf("%s: write=%d\n", label, plat::WriteProfileString(section, key, value, g_file.c_str()) ? 1 : 0);
}

// Bypasses the profile writer, so the file holds exactly these bytes. Mixed LF and CRLF survive
// because of "wb". If the file cannot be opened, the helper writes nothing and reports nothing.
void WriteRaw(const char* text) {
  FILE* f = plat::OpenFile(g_file.c_str(), "wb");
  if (!f) return;
  std::fwrite(text, 1, std::strlen(text), f);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  // With no folder argument, the program prints usage and exits with 2.
  if (argc < 2) {
    std::fprintf(stderr, "usage: platform_ini_diff <writable folder>\n");
    return 2;
  }
  // The folder is joined with a backslash on every build, so both implementations get the same
  // path text.
  g_file = std::string(argv[1]) + "\\Diff.ini";
  // Removes any leftover file so that the first block really reads from a missing file. The result
  // is ignored.
  plat::DeleteFile(g_file.c_str());

  // A missing file: defaults everywhere.
  Read("missing key", "Main", "Alpha", "dflt", 64);
  // A null default, then defaults with blanks and quotes, show what a missing key returns in each
  // case.
  Read("missing key null default", "Main", "Alpha", nullptr, 64);
  Read("missing default trailing blanks", "Main", "Alpha", "  dflt  ", 64);
  Read("missing quoted default", "Main", "Alpha", "'dflt'", 64);
  // A null section and key ask for the list of section names; a null key alone asks for the keys
  // of one section.
  Read("missing sections", nullptr, nullptr, "x", 64);
  Read("missing keys", "Main", nullptr, "x", 64);
  ReadInt("missing int", "Main", "Alpha", -5);

  // Creating the file, case-insensitive replacement.
  Write("create", "Main", "Alpha", "1");
  Read("alpha", "MAIN", "alpha", "d", 64);
  // The key is written in a different case in both section and key, to see whether the first entry
  // is replaced or a second one is added.
  Write("replace other case", "main", "ALPHA", "two");
  Read("alpha again", "Main", "Alpha", "d", 64);
  Write("blanks", "Main", "Spaced", "   lead and trail   ");
  Read("spaced", "Main", "spaced", "d", 64);
  // Names padded with blanks are read back both trimmed and padded.
  Write("trimmed names", "  Main  ", "  Padded  ", "p");
  Read("padded", "Main", "Padded", "d", 64);
  Read("padded by padded names", " Main ", " padded ", "d", 64);

  // Quotes.
  Write("dq", "Quotes", "Double", "\"quoted value\"");
  Write("sq", "Quotes", "Single", "'single'");
  Write("unbalanced", "Quotes", "Unbalanced", "\"open");
  Write("empty quotes", "Quotes", "Empty", "\"\"");
  Write("inner", "Quotes", "Inner", "\"a\"b\"");
  Write("mixed", "Quotes", "Mixed", "\"mixed'");
  Read("double", "Quotes", "Double", "d", 64);
  // These caps sit on the edges: "quoted value" is 12 characters, 14 with its quotes. Cap 13 holds
  // exactly the unquoted text plus a terminator, and cap 14 holds the quoted text with no room for
  // one.
  Read("double cap 13", "Quotes", "Double", "d", 13);
  Read("double cap 14", "Quotes", "Double", "d", 14);
  Read("double cap 5", "Quotes", "Double", "d", 5);
  Read("single", "Quotes", "Single", "d", 64);
  Read("unbalanced", "Quotes", "Unbalanced", "d", 64);
  Read("empty", "Quotes", "Empty", "d", 64);
  Read("inner", "Quotes", "Inner", "d", 64);
  Read("mixed", "Quotes", "Mixed", "d", 64);

  // Long values cut by the buffer.
  Write("long", "Main", "Long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Read("long cap 64", "Main", "Long", "d", 64);
  Read("long cap 5", "Main", "Long", "d", 5);
  Read("long cap 2", "Main", "Long", "d", 2);
  Read("long cap 1", "Main", "Long", "d", 1);
  Read("long default cap 3", "Main", "Nope", "defaultvalue", 3);

  // Listing sections and keys, whole and cut.
  Write("third section", "Third", "k", "v");
  Read("sections", nullptr, nullptr, "d", 64);
  Read("sections cap 20", nullptr, nullptr, "d", 20);
  Read("sections cap 12", nullptr, nullptr, "d", 12);
  Read("sections cap 6", nullptr, nullptr, "d", 6);
  Read("sections cap 2", nullptr, nullptr, "d", 2);
  Read("keys", "main", nullptr, "d", 64);
  Read("keys cap 10", "Main", nullptr, "d", 10);
  Read("keys cap 4", "Main", nullptr, "d", 4);
  Read("keys of missing section", "Nowhere", nullptr, "d", 64);

  // Deleting.
  Write("delete key", "Main", "SPACED", nullptr);
  Read("deleted key", "Main", "Spaced", "gone", 64);
  Write("delete missing key", "Main", "Never", nullptr);
  Write("delete section", "QUOTES", nullptr, nullptr);
  Read("deleted section", "Quotes", "Double", "gone", 64);
  Read("sections after delete", nullptr, nullptr, "d", 64);
  Read("alpha survives", "Main", "Alpha", "d", 64);

  // Numbers.
  Write("n1", "Num", "A", "42");
  Write("n2", "Num", "B", "  -7 ");
  Write("n3", "Num", "C", "12abc");
  Write("n4", "Num", "D", "abc");
  Write("n5", "Num", "E", "");
  Write("n6", "Num", "F", "+5");
  // 4294967297 is 2^32 + 1, one past the 32-bit range, so the read shows how overflow wraps or
  // saturates.
  Write("n7", "Num", "G", "4294967297");
  Write("n8", "Num", "H", "\"17\"");
  // The other values probe trailing letters, leading blanks, a plus sign, an empty value, quotes
  // and a 0x prefix.
  Write("n9", "Num", "I", "0x10");
  ReadInt("int 42", "Num", "A", 9);
  ReadInt("int -7", "Num", "B", 9);
  ReadInt("int 12abc", "Num", "C", 9);
  ReadInt("int abc", "Num", "D", 9);
  ReadInt("int empty", "Num", "E", 9);
  ReadInt("int +5", "Num", "F", 9);
  ReadInt("int wraps", "Num", "G", 9);
  ReadInt("int quoted", "Num", "H", 9);
  ReadInt("int hex", "Num", "I", 9);
  ReadInt("int missing", "Num", "Z", -1);

  // A file written by hand: odd spacing, comments, LF and CRLF mixed, duplicates.
  WriteRaw(
      "; leading comment\r\n"
      "[Odd]\n"
      "  key one  =  value one  \n"
      "KEY2=\t\"quoted with blanks\" \r\n"
      ";comment=not a key\n"
      "novalue\n"
      "dup=first\n"
      "dup=second\n"
      "\n"
      "[ Spaced ]\r\n"
      "inside=yes\r\n"
      "[odd]\n"
      "dup=third\n"
      "empty=\n"
      "last=no newline");
  Read("hand sections", nullptr, nullptr, "d", 128);
  Read("hand keys", "ODD", nullptr, "d", 128);
  Read("key one", "Odd", "KEY ONE", "d", 64);
  Read("key2", "odd", "key2", "d", 64);
  Read("novalue", "Odd", "novalue", "d", 64);
  Read("dup", "Odd", "dup", "d", 64);
  Read("empty in second odd", "Odd", "empty", "d", 64);
  Read("spaced section", " Spaced ", "inside", "d", 64);
  Read("spaced section trimmed", "Spaced", "inside", "d", 64);
  Read("comment as key", "Odd", ";comment", "d", 64);
  // Edits hit the duplicated key and the repeated section. The reads that follow show which copy
  // each write changed and whether the other lines survived.
  Write("edit dup", "Odd", "dup", "changed");
  Write("add to odd", "Odd", "added", "new");
  Write("add to unterminated", "ODD", "tail", "t");
  Read("dup after edit", "Odd", "dup", "d", 64);
  Read("added", "Odd", "added", "d", 64);
  Read("key one after edits", "Odd", "key one", "d", 64);
  Read("key2 after edits", "Odd", "key2", "d", 64);
  Read("inside after edits", " Spaced ", "inside", "d", 64);
  Read("last after edits", "Odd", "last", "d", 64);
  Read("keys after edits", "Odd", nullptr, "d", 128);
  Read("sections after edits", nullptr, nullptr, "d", 128);
  // Deleting "odd" is followed by reads showing whether both the [Odd] and [odd] blocks went, and
  // whether [ Spaced ] between them survived.
  Write("delete odd", "odd", nullptr, nullptr);
  Read("sections after deleting odd", nullptr, nullptr, "d", 128);
  Read("inside after deleting odd", " Spaced ", "inside", "d", 64);

  // Removes the file so the folder is left as it was found.
  plat::DeleteFile(g_file.c_str());
  return 0;
}

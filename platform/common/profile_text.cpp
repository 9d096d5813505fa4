// The private-profile (INI) text functions (see profile_text.h). Behaviour follows the Windows
// functions as found under wine, where they answer in some corner cases differently from what one
// might expect:
//  - the default value loses trailing spaces, and one pair of enclosing quotes is stripped from
//    the default as from a stored value;
//  - when a quoted value is copied into a buffer of exactly its length including the closing
//    quote, the closing quote is not copied and the last character before it is dropped instead;
//  - listing the keys of a section skips blank lines, lines starting with ';' and lines
//    without '='; listing the keys of a missing section answers the default value;
//  - deleting a section deletes the first section of that name only;
//  - a section name loses the blanks inside its brackets ("[ Spaced ]" is "Spaced");
//  - a number read as an integer may carry a C-like prefix: "0x10" reads 16, "0o" octal, "0b"
//    binary (lower-case prefixes only).
#include "common/profile_text.h"

#include <cstring>
#include <vector>

namespace plat::profile {

namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f' || ch == 0x1a;
}

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

enum class LineKind { Blank, Section, Entry };

struct Line {
  size_t begin, end;  // the line's bytes including its line end
  LineKind kind;
  std::string_view name;   // section or key name
  std::string_view value;  // entries only
  bool has_value;          // an entry with '='
};

std::vector<Line> Parse(std::string_view text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string_view::npos ? text.size() : nl + 1;
    std::string_view s = text.substr(pos, end - pos);
    Line line{pos, end, LineKind::Blank, {}, {}, false};
    pos = end;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    if (s.empty()) {
      lines.push_back(line);
      continue;
    }
    if (s.front() == '[') {
      size_t close = s.rfind(']');
      if (close != std::string_view::npos && close > 0) {
        line.kind = LineKind::Section;
        line.name = Trim(s.substr(1, close - 1));
        lines.push_back(line);
        continue;
      }
    }
    line.kind = LineKind::Entry;
    size_t eq = s.find('=');
    if (eq == std::string_view::npos) {
      line.name = s;
    } else {
      line.name = Trim(s.substr(0, eq));
      line.value = Trim(s.substr(eq + 1));
      line.has_value = true;
    }
    lines.push_back(line);
  }
  return lines;
}

// Index of the first section line named name, or lines.size().
size_t FindSection(const std::vector<Line>& lines, std::string_view name, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].kind == LineKind::Section && EqualNoCase(lines[i].name, name)) return i;
  return lines.size();
}

// One past the last line belonging to the section whose header is at index head.
size_t SectionEnd(const std::vector<Line>& lines, size_t head) {
  size_t i = head + 1;
  while (i < lines.size() && lines[i].kind != LineKind::Section) ++i;
  return i;
}

size_t FindKey(const std::vector<Line>& lines, size_t head, std::string_view key) {
  size_t end = SectionEnd(lines, head);
  for (size_t i = head + 1; i < end; ++i)
    if (lines[i].kind == LineKind::Entry && EqualNoCase(lines[i].name, key)) return i;
  return lines.size();
}

// Copies a value or default into out, stripping one pair of enclosing quotes (see the notes at
// the top of this file for the exact-length case). Returns the characters written.
uint32_t CopyEntry(std::string_view value, char* out, uint32_t cap) {
  bool quoted = false;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    quoted = true;
    value.remove_prefix(1);  // the closing quote is still there
  }
  size_t n = value.size() < cap - 1 ? value.size() : cap - 1;
  std::memcpy(out, value.data(), n);
  out[n] = '\0';
  if (quoted && cap >= value.size() && n > 0) out[--n] = '\0';
  return static_cast<uint32_t>(n);
}

uint32_t ListSectionNames(const std::vector<Line>& lines, char* out, uint32_t cap) {
  if (cap == 1) {
    out[0] = '\0';
    return 0;
  }
  size_t room = cap - 1;  // characters left, keeping one for the list's last NUL
  size_t pos = 0;
  for (const Line& line : lines) {
    if (line.kind != LineKind::Section || line.name.empty()) continue;
    size_t need = line.name.size() + 1;
    if (need >= room) {
      std::memcpy(out + pos, line.name.data(), room - 1);
      pos += room - 1;
      out[pos] = '\0';
      out[pos + 1] = '\0';
      return cap - 2;
    }
    std::memcpy(out + pos, line.name.data(), line.name.size());
    pos += line.name.size();
    out[pos++] = '\0';
    room -= need;
  }
  out[pos] = '\0';
  return static_cast<uint32_t>(pos);
}

uint32_t ListKeys(const std::vector<Line>& lines, size_t head, char* out, uint32_t cap) {
  size_t end = SectionEnd(lines, head);
  size_t left = cap;
  size_t pos = 0;
  for (size_t i = head + 1; i < end; ++i) {
    if (left <= 2) break;
    const Line& line = lines[i];
    if (line.kind != LineKind::Entry || line.name.front() == ';' || !line.has_value) continue;
    size_t n = line.name.size() < left - 2 ? line.name.size() : left - 2;
    std::memcpy(out + pos, line.name.data(), n);
    out[pos + n] = '\0';
    pos += n + 1;
    left -= n + 1;
    if (left < 2) break;
  }
  out[pos] = '\0';
  if (left <= 1) {
    out[pos - 1] = '\0';
    return cap - 2;
  }
  return static_cast<uint32_t>(cap - left);
}

std::string_view TrimmedArg(const char* s) { return Trim(std::string_view(s)); }

}  // namespace

uint32_t GetString(std::string_view text, const char* section, const char* key, const char* dflt,
                   char* out, uint32_t cap) {
  if (!out || cap == 0) return 0;
  std::vector<Line> lines = Parse(text);
  if (!section) return ListSectionNames(lines, out, cap);
  std::string_view def = dflt ? dflt : "";
  while (!def.empty() && def.back() == ' ') def.remove_suffix(1);
  if (!key) {
    size_t head = FindSection(lines, section);
    return head == lines.size() ? CopyEntry(def, out, cap) : ListKeys(lines, head, out, cap);
  }
  std::string_view k = TrimmedArg(key);
  if (k.empty()) return CopyEntry(def, out, cap);
  size_t head = FindSection(lines, TrimmedArg(section));
  if (head == lines.size()) return CopyEntry(def, out, cap);
  size_t at = FindKey(lines, head, k);
  if (at == lines.size() || !lines[at].has_value) return CopyEntry(def, out, cap);
  return CopyEntry(lines[at].value, out, cap);
}

uint32_t GetInt(std::string_view text, const char* section, const char* key, int32_t dflt) {
  char buf[30];
  if (GetString(text, section, key, "", buf, sizeof buf) == 0) return static_cast<uint32_t>(dflt);
  const char* p = buf;
  while (*p && static_cast<unsigned char>(*p) <= ' ') ++p;
  bool minus = false;
  if (*p == '+' || *p == '-') minus = *p++ == '-';
  uint32_t base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'o' || p[1] == 'b')) {
    base = p[1] == 'x' ? 16 : p[1] == 'o' ? 8 : 2;
    p += 2;
  }
  uint32_t total = 0;
  for (;; ++p) {
    uint32_t digit = *p >= '0' && *p <= '9'   ? static_cast<uint32_t>(*p - '0')
                     : *p >= 'a' && *p <= 'z' ? static_cast<uint32_t>(*p - 'a' + 10)
                     : *p >= 'A' && *p <= 'Z' ? static_cast<uint32_t>(*p - 'A' + 10)
                                              : 99;
    if (digit >= base) break;
    total = total * base + digit;
  }
  return minus ? 0u - total : total;
}

bool SetString(std::string* text, const char* section, const char* key, const char* value,
               bool* changed) {
  *changed = false;
  if (!section) return false;
  std::vector<Line> lines = Parse(*text);
  std::string_view sec = section;
  if (!key) {
    // The first section of that name goes, from its header to the next header.
    size_t head = FindSection(lines, sec);
    if (head == lines.size()) return true;
    size_t end = SectionEnd(lines, head);
    size_t stop = end < lines.size() ? lines[end].begin : text->size();
    text->erase(lines[head].begin, stop - lines[head].begin);
    *changed = true;
    return true;
  }
  if (!value) {
    for (size_t head = FindSection(lines, sec); head < lines.size();
         head = FindSection(lines, sec, head + 1)) {
      size_t at = FindKey(lines, head, key);
      if (at == lines.size()) continue;
      text->erase(lines[at].begin, lines[at].end - lines[at].begin);
      *changed = true;
      return true;
    }
    return true;
  }
  sec = TrimmedArg(section);
  std::string_view k = TrimmedArg(key);
  std::string_view v = value;
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  v = v.substr(0, v.find_first_of("\r\n"));
  size_t head = FindSection(lines, sec);
  if (head == lines.size()) {
    std::string add;
    if (!text->empty() && text->back() != '\n') add += "\r\n";
    add.append("[").append(sec).append("]\r\n").append(k).append("=").append(v).append("\r\n");
    text->append(add);
    *changed = true;
    return true;
  }
  size_t at = FindKey(lines, head, k);
  if (at < lines.size()) {
    const Line& line = lines[at];
    if (line.has_value && line.value == v) return true;  // no change needed
    std::string repl;
    repl.append(line.name).append("=").append(v).append("\r\n");
    text->replace(line.begin, line.end - line.begin, repl);
    *changed = true;
    return true;
  }
  // A new key goes after the last non-blank line of its section.
  size_t last = head;
  for (size_t i = head + 1; i < SectionEnd(lines, head); ++i)
    if (lines[i].kind != LineKind::Blank) last = i;
  std::string add;
  size_t insert_at = lines[last].end;
  if (insert_at == text->size() && !text->empty() && text->back() != '\n') add += "\r\n";
  add.append(k).append("=").append(v).append("\r\n");
  text->insert(insert_at, add);
  *changed = true;
  return true;
}

bool RemoveSections(std::string* text, std::string_view section) {
  std::vector<Line> lines = Parse(*text);
  std::string kept;
  kept.reserve(text->size());
  bool removing = false, removed = false;
  for (const Line& line : lines) {
    if (line.kind == LineKind::Section) removing = EqualNoCase(line.name, section);
    if (removing) {
      removed = true;
      continue;
    }
    kept.append(*text, line.begin, line.end - line.begin);
  }
  if (removed) text->swap(kept);
  return removed;
}

namespace {

std::string TableKey(std::string_view section, std::string_view key) {
  std::string k;
  k.reserve(section.size() + key.size() + 1);
  for (char ch : section) k += Lower(ch);
  k += '\n';
  for (char ch : key) k += Lower(ch);
  return k;
}

}  // namespace

void BuildTable(std::string text, Table* out) {
  out->text = std::move(text);
  out->entries.clear();
  std::vector<Line> lines = Parse(out->text);
  std::unordered_map<std::string, bool> seen_sections;  // lower-case name -> this is its first
  bool first = false;
  std::string section;
  for (const Line& line : lines) {
    if (line.kind == LineKind::Section) {
      section = TableKey(line.name, {});
      first = seen_sections.emplace(section, true).second;
      continue;
    }
    if (line.kind != LineKind::Entry || !first) continue;
    const char* base = out->text.data();
    Table::Value v{static_cast<size_t>(line.value.data() - base), line.value.size(), line.has_value};
    if (!line.has_value) v.begin = v.size = 0;
    out->entries.emplace(section + TableKey({}, line.name).substr(1), v);
  }
}

uint32_t TableGetString(const Table& t, const char* section, const char* key, const char* dflt,
                        char* out, uint32_t cap) {
  if (!out || cap == 0) return 0;
  std::string_view def = dflt ? dflt : "";
  while (!def.empty() && def.back() == ' ') def.remove_suffix(1);
  if (!section || !key) return CopyEntry(def, out, cap);
  std::string_view k = TrimmedArg(key);
  if (k.empty()) return CopyEntry(def, out, cap);
  auto it = t.entries.find(TableKey(TrimmedArg(section), k));
  if (it == t.entries.end() || !it->second.has_value) return CopyEntry(def, out, cap);
  return CopyEntry(std::string_view(t.text).substr(it->second.begin, it->second.size), out, cap);
}

}  // namespace plat::profile

/*
 * Edits panel.cfg text in memory. The text is split into lines that keep their byte spans, and the
 * section headers and each section's last real entry are found. The original bytes are then copied
 * line by line, with the new title lines spliced in after the last entry of [Window Titles] and
 * the new gauge lines after the last entry of [Window00]. The new window sections go at the very
 * end. Untouched lines are copied from their own spans, so their bytes and line endings stay as
 * they were, and only the inserted lines use the end of line detected in the file.
 */
#include "panel_cfg_edit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace panel_setup {
namespace {

constexpr int kNoNumber = -1;

// Copying the span from begin to end reproduces the line exactly, CR LF included, while text drops
// the LF and one CR before it.
struct Line {
  size_t begin = 0;  // offset of the line's first byte
  size_t end = 0;    // offset just past its end of line (or the end of the text)
  std::string text;  // without the end of line
};

// Example: "a\r\nb" gives {0, 3, "a"} and {3, 4, "b"}. A final line without LF ends at the text's
// size, and an empty string gives no lines.
std::vector<Line> SplitLines(const std::string& s) {
  std::vector<Line> lines;
  size_t i = 0;
  while (i < s.size()) {
    size_t nl = s.find('\n', i);
    size_t stop = nl == std::string::npos ? s.size() : nl + 1;
    size_t text_end = nl == std::string::npos ? s.size() : nl;
    if (text_end > i && s[text_end - 1] == '\r') --text_end;
    lines.push_back({i, stop, s.substr(i, text_end - i)});
    i = stop;
  }
  return lines;
}

// The unsigned char casts keep bytes above 127 from reaching isspace as negative values.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "[Window03]" -> "window03"; an empty name for a line that is not a section header.
std::string SectionName(const std::string& line) {
  std::string t = Trim(line);
  // A header needs at least "[" and a "]". "[Window" alone is not one, and "[ Window03 ] ; note"
  // gives "window03", since anything after the first ']' is ignored.
  if (t.size() < 2 || t.front() != '[') return {};
  size_t close = t.find(']');
  if (close == std::string::npos) return {};
  return Lower(Trim(t.substr(1, close - 1)));
}

// The number after `prefix` when `word` is prefix + digits only, else kNoNumber.
int NumberAfter(const std::string& word, const std::string& prefix) {
  // At most four digits are accepted, so the number stays at or below 9999. With prefix "window":
  // "window03" gives 3, while "window" and "window3a" give kNoNumber.
  if (word.size() <= prefix.size() || word.size() > prefix.size() + 4 ||
      word.compare(0, prefix.size(), prefix) != 0)
    return kNoNumber;
  int n = 0;
  for (size_t i = prefix.size(); i < word.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return kNoNumber;
    n = n * 10 + (word[i] - '0');
  }
  return n;
}

// The lower-cased key of a "key=value" line, or empty.
std::string KeyOf(const std::string& line) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return {};
  return Lower(Trim(line.substr(0, eq)));
}

// last_entry is where new lines are spliced in, so they land after the section's last key and
// before any trailing blank or comment lines.
struct Section {
  std::string name;
  size_t header = 0;      // index of the header line
  size_t last_entry = 0;  // index of the last non-blank, non-comment line (the header if none)
};

// Blank lines count as comments, so they never move a section's last_entry.
bool IsComment(const std::string& t) {
  return t.empty() || t[0] == ';' || t.compare(0, 2, "//") == 0;
}

std::vector<Section> Sections(const std::vector<Line>& lines) {
  std::vector<Section> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name = SectionName(lines[i].text);
    if (!name.empty()) {
      out.push_back({name, i, i});
    } else if (!out.empty() && !IsComment(Trim(lines[i].text))) {
      // Lines before the first header belong to no section and are passed over.
      out.back().last_entry = i;
    }
  }
  return out;
}

// When a file repeats a section name, the first one wins.
const Section* Find(const std::vector<Section>& sections, const std::string& name) {
  for (const Section& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

// Pads to at least two digits: 3 gives "Window03" and 123 gives "Window123".
std::string Numbered(const char* prefix, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

bool ContainsNoCase(const std::string& text, const std::string& word) {
  return Lower(text).find(Lower(word)) != std::string::npos;
}

}  // namespace

EditAnswer AddOrvantWindows(const std::string& panel_cfg, const PanelChoice& choice,
                            std::string* out) {
  // A file that names the gauge anywhere, even in a comment, is left alone, so running the edit
  // twice adds nothing.
  if (ContainsNoCase(panel_cfg, "orvant!Orvant")) return EditAnswer::AlreadyInstalled;
  // A single CRLF anywhere makes every inserted line CRLF; otherwise the inserted lines use LF.
  const std::string eol = panel_cfg.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<Line> lines = SplitLines(panel_cfg);
  std::vector<Section> sections = Sections(lines);
  const Section* titles = Find(sections, "window titles");
  const Section* main_panel = Find(sections, "window00");
  bool wants_main_panel = choice.bridge || choice.padio;
  if (wants_main_panel && main_panel == nullptr) return EditAnswer::NoMainPanel;

  // The highest window number in use, from the section headers and the titles alike.
  int highest = kNoNumber;
  // Example: [Window00]..[Window02] plus a title key Window03 give highest 3, so the navigator
  // gets Window04 and the joystick window Window05. With no windows at all, highest stays -1 and
  // the navigator becomes Window00.
  for (const Section& s : sections) highest = std::max(highest, NumberAfter(s.name, "window"));
  // An empty [Window Titles] has last_entry equal to its header, so this loop then runs zero
  // times.
  if (titles != nullptr)
    for (size_t i = titles->header + 1; i <= titles->last_entry; ++i)
      highest = std::max(highest, NumberAfter(KeyOf(lines[i].text), "window"));
  const int nav_window = highest + 1;
  const int joy_window = nav_window + 1;

  // Example: gauge00..gauge07 in [Window00] give 7, so the bridge becomes gauge08 and the joystick
  // module gauge09 (or gauge08 without the bridge). When there are no gauges the value stays -1
  // and numbering starts at gauge00.
  int highest_gauge = kNoNumber;
  if (main_panel != nullptr)
    for (size_t i = main_panel->header + 1; i <= main_panel->last_entry; ++i)
      highest_gauge = std::max(highest_gauge, NumberAfter(KeyOf(lines[i].text), "gauge"));

  std::string title_lines = Numbered("Window", nav_window) + "=Orvant GPS" + eol;
  if (choice.padio) title_lines += Numbered("Window", joy_window) + "=Orvant joystick setup" + eol;
  std::string main_lines;
  int gauge = highest_gauge;
  if (choice.bridge) main_lines += Numbered("gauge", ++gauge) + "=navbridge!GPS_In_Out, 0,0,20,20" + eol;
  if (choice.padio) main_lines += Numbered("gauge", ++gauge) + "=padio!JoySYS, 0,0,15,15" + eol;

  // The leading eol leaves a blank line before each new section appended after the file.
  std::string windows = eol + "[" + Numbered("Window", nav_window) + "]" + eol +
                        "size_mm=441,142" + eol + "window_size_ratio=1.000" + eol +
                        "position=7" + eol + "visible=0" + eol + "ident=" +
                        std::to_string(kNavigatorWindowIdent) + eol +
                        "gauge00=orvant!Orvant, 0,0,441,142" + eol;
  if (choice.padio)
    windows += eol + "[" + Numbered("Window", joy_window) + "]" + eol + "size_mm=480,350" +
               eol + "window_size_ratio=1.000" + eol + "position=4" + eol + "visible=0" + eol +
               "ident=" + std::to_string(kJoystickWindowIdent) + eol +
               "gauge00=padio!JoyService, 0,0,480,350" + eol;

  // Insertions after a line (by index); a missing [Window Titles] goes before the first section.
  std::string result;
  // Returns the lines to splice after line i. A section with no entries has its header as
  // last_entry, so the new lines then follow the header directly.
  auto after_line = [&](size_t i) {
    std::string add;
    if (titles != nullptr && i == titles->last_entry) add += title_lines;
    if (main_panel != nullptr && i == main_panel->last_entry) add += main_lines;
    return add;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // A missing [Window Titles] is created, with the title lines and a blank line, just before the
    // first header, so any leading comments stay above it.
    if (titles == nullptr && !sections.empty() && i == sections.front().header)
      result += "[Window Titles]" + eol + title_lines + eol;
    result += panel_cfg.substr(lines[i].begin, lines[i].end - lines[i].begin);
    std::string add = after_line(i);
    // When the splice follows a final line that has no end of line, one is added first so the new
    // lines do not join that line.
    if (!add.empty() && lines[i].end == panel_cfg.size() && panel_cfg.back() != '\n')
      result += eol;  // the last line had no end of line
    result += add;
  }
  // A text with no sections at all gets the titles section at its end.
  if (titles == nullptr && sections.empty()) result += "[Window Titles]" + eol + title_lines;
  // Ensures the appended window sections begin on a line of their own.
  if (!result.empty() && result.back() != '\n') result += eol;
  result += windows;
  *out = result;
  return EditAnswer::Added;
}

}  // namespace panel_setup

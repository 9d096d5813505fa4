/*
 * Runs a test script against the simulated host. RunScript starts the simulator and reads the text
 * one line at a time. It trims each line, skips blank lines and lines that start with '#', and
 * splits the rest into a Line that Interpreter::Run dispatches by exact command name to a handler
 * returning a Failure. After every command the loaded modules are settled. The first failing
 * command stops the script, and its message, prefixed with the line number, goes to the error
 * text. Handlers write their results through Print into the output text. One Interpreter serves
 * the whole script and reuses a single heap-held ScreenCopy for the screen and expect commands.
 */
#include "script.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "civil_time.h"
#include "cpu_meter.h"
#include "flight_log.h"
#include "fpu_mode.h"
#include "gauge_picture.h"
#include "gps_plan.h"
#include "key_table.h"
#include "mouse_routing.h"
#include "picture_text.h"
#include "runtime/nav_interface_class.h"
#include "screen_text.h"
#include "simulator.h"
#include "variables.h"

namespace host {
namespace {

// Matches the 64-row by 64-column limit CopyScreen enforces, and sizes both ScreenCopy arrays.
constexpr int kMaxScreenCells = 64 * 64;

// A failed command: the exit status it ends the script with and the message.
struct Failure {
  // A default Failure means success; handlers return early on any nonzero status, and RunScript
  // stops at the first status other than kScriptOk.
  int status = kScriptOk;
  std::string message;
};

// For "click Orvant 10 20 left # note": command is "click", args are Orvant, 10, 20, left, and
// rest is "Orvant 10 20 left # note", so handlers that read rest also see the trailing comment.
struct Line {
  std::string command;
  std::vector<std::string> args;  // blank-separated, up to a word starting with '#'
  std::string rest;               // everything after the command, outer blanks trimmed
};

// Only space and tab count as blanks, so a carriage return survives Trim and RunScript strips it
// separately.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// Scans words separated by blanks; the first word becomes the command and fixes rest, and later
// words become args until one starts with '#'.
Line SplitLine(const std::string& text) {
  Line l;
  size_t i = 0;
  bool first = true;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) break;
    size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (first) {
      l.command = text.substr(start, i - start);
      l.rest = Trim(text.substr(i));
      first = false;
    } else if (text[start] == '#') {
      break;
    } else {
      l.args.push_back(text.substr(start, i - start));
    }
  }
  return l;
}

// A decimal number (sign, digits, point, exponent), finite.
bool ParseNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  // The character filter refuses text that strtod would still take, such as "inf", "nan", hex
  // forms and leading blanks.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The end check refuses partial parses such as "1-2" (strtod stops at the '-'), and the errno
  // check refuses values strtod reports as out of range.
  if (end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// A whole number, decimal or 0x hexadecimal, within [lo, hi].
bool ParseInteger(const std::string& s, long long lo, long long hi, long long* out) {
  const char* p = s.c_str();
  bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  int base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  // A bare sign, an empty string or a lone "0x" leaves nothing to read and fails.
  if (*p == 0) return false;
  unsigned long long v = 0;
  for (; *p != 0; ++p) {
    int d;
    if (*p >= '0' && *p <= '9') d = *p - '0';
    else if (base == 16 && *p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
    else if (base == 16 && *p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
    else return false;
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    // Stopping above 2^40 keeps the next multiply-and-add far from wrapping 64 bits and lets the
    // later cast to signed stay exact; for example "-0x10" gives -16 before the range check.
    if (v > (1ULL << 40)) return false;
  }
  long long r = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
  if (r < lo || r > hi) return false;
  *out = r;
  return true;
}

// A copy of a module's published character screen.
struct ScreenCopy {
  int rows = 0, columns = 0;
  unsigned char chars[kMaxScreenCells];
  uint32_t attrs[kMaxScreenCells];
};

bool CopyScreen(ScreenCopy* s, std::string* why) {
  // Picks the loaded module that exports the screen probe; without one the command reports it
  // instead of failing.
  LoadedModule* m = ProbeModule(true);
  if (m == nullptr) {
    *why = "no module exports GaugeProbeScreen";
    return false;
  }
  int rows = 0, columns = 0;
  int n = m->probe_screen(s->chars, s->attrs, kMaxScreenCells, &rows, &columns);
  // The module reports how many cells it filled and the screen's shape. The shape is accepted only
  // when rows and columns are each 1..64 and fit within the filled count. Rows and columns are
  // stored only after this check, so callers must read them only on success.
  if (n <= 0 || n > kMaxScreenCells || rows <= 0 || columns <= 0 || rows > 64 || columns > 64 ||
      rows * columns > n) {
    *why = "no screen";
    return false;
  }
  s->rows = rows;
  s->columns = columns;
  return true;
}

// Cells are stored row-major. Each byte goes through AppendScreenChar, so the result is UTF-8 and
// can be longer than the column count.
std::string TextRow(const ScreenCopy& s, int row) {
  std::string out;
  for (int c = 0; c < s.columns; ++c) AppendScreenChar(s.chars[row * s.columns + c], &out);
  return out;
}

// Exactly one letter per cell, so an attribute row is always as long as the column count.
std::string AttrRow(const ScreenCopy& s, int row) {
  std::string out;
  for (int c = 0; c < s.columns; ++c) out.push_back(AttributeLetter(s.attrs[row * s.columns + c]));
  return out;
}

// Holds the output and the reusable screen copy for one script run; each command is handled
// independently apart from that copy.
class Interpreter {
 public:
  explicit Interpreter(ScriptOutput* out) : out_(out) {}

  // Matching is exact and case-sensitive. wait and fly share one handler, as do screen/attrs and
  // expect-row/expect-attrs, distinguished by a flag. Any other word is an error that ends the
  // script.
  Failure Run(const Line& l) {
    const std::string& c = l.command;
    if (c == "root") return Root(l);
    if (c == "load") return Load(l);
    if (c == "gauge") return Gauge(l);
    if (c == "set") return Set(l);
    if (c == "iface-set") return IfaceSet(l);
    if (c == "iface-get") return IfaceGet(l);
    if (c == "wait") return Wait(l, false);
    if (c == "fly") return Wait(l, true);
    if (c == "key") return Key(l);
    if (c == "click") return Click(l);
    if (c == "menu") return Menu(l);
    if (c == "gps-plan") return GpsPlanCommand(l);
    if (c == "screen") return Screen(l, false);
    if (c == "attrs") return Screen(l, true);
    if (c == "png") return Png(l);
    if (c == "var") return Var(l);
    if (c == "events") return Events(l);
    if (c == "png-of") return PngOf(l);
    if (c == "joy-attach") return JoyAttach(l);
    if (c == "joy-axis") return JoySet(l, kJoyAxis);
    if (c == "joy-button") return JoySet(l, kJoyButton);
    if (c == "joy-hat") return JoySet(l, kJoyHat);
    if (c == "joy-unplug") return JoyUnplug(l);
    if (c == "state") return State(l);
    if (c == "expect-row") return Expect(l, false);
    if (c == "expect-attrs") return Expect(l, true);
    if (c == "pixels") return Pixels(l);
    if (c == "log") return Log(l);
    if (c == "cpu") return Cpu(l);
    return Error("unknown command \"" + c + "\"");
  }

 private:
  static Failure Ok() { return {}; }
  static Failure Error(const std::string& m) { return {kScriptError, m}; }
  static Failure Malformed(const Line& l, const std::string& what) {
    return Error("malformed argument to " + l.command + ": " + what);
  }
  // Passes only on an exact argument count. For example, two arguments where one is expected give
  // "expected 1 argument, got 2".
  static Failure Arity(const Line& l, size_t n) {
    if (l.args.size() == n) return Ok();
    return Malformed(l, "expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                            ", got " + std::to_string(l.args.size()));
  }
  void Print(const std::string& s) { out_->out += s + "\n"; }

  Failure Root(const Line& l) {
    if (l.rest.empty()) return Malformed(l, "missing folder");
    // Refused once a module has been loaded, as the message states.
    if (!SetRoot(l.rest)) return Error("root must come before the first load");
    return Ok();
  }

  Failure Load(const Line& l) {
    // The path is the whole rest of the line, so it may contain blanks, and anything after it, '#'
    // included, is part of the path.
    if (l.rest.empty()) return Malformed(l, "missing path");
    std::string path = l.rest;
#ifdef _WIN32
    for (char& ch : path)
      if (ch == '/') ch = '\\';
    // Only a name with neither a backslash nor a drive colon gets the current-folder prefix;
    // "sub\x.dll" and "C:x.dll" are passed unchanged.
    if (path.find('\\') == std::string::npos && path.find(':') == std::string::npos)
      path.insert(0, ".\\");  // a bare name means the current folder, not the DLL search path
#else
    if (path.find('/') == std::string::npos) path = "./" + path;  // idem for dlopen
#endif
    std::string error;
    if (LoadGaugeModule(path, &error) == nullptr) return Error(error);
    return Ok();
  }

  Failure Gauge(const Line& l) {
    std::vector<std::string> args = l.args;
    long long window = kMainPanelWindow;
    // A trailing "window ID" pair is taken off first. "gauge Orvant 320 240 window 2" leaves
    // Orvant 320 240 with window 2. With only a name, width and height stay 0 when passed to
    // InstallGauge.
    if (args.size() >= 3 && args[args.size() - 2] == "window") {
      if (!ParseInteger(args.back(), 1, 0xFFFFFFFFLL, &window))
        return Malformed(l, "window must be a whole number 1..4294967295");
      args.resize(args.size() - 2);
    }
    if (args.size() != 1 && args.size() != 3)
      return Malformed(l, "expected NAME [WIDTH HEIGHT] [window ID]");
    long long w = 0, h = 0;
    if (args.size() == 3 &&
        (!ParseInteger(args[1], 1, 16384, &w) || !ParseInteger(args[2], 1, 16384, &h)))
      return Malformed(l, "size must be two whole numbers 1..16384");
    std::string error;
    if (InstallGauge(args[0], static_cast<int>(w), static_cast<int>(h), &error,
                     static_cast<UINT32>(window)) == nullptr)
      return Error(error);
    return Ok();
  }

  Failure Set(const Line& l) {
    // The atc and time keys are checked before number parsing, so their values need not be
    // numeric.
    if (Failure f = Arity(l, 2); f.status) return f;
    const std::string& key = l.args[0];
    const std::string& value = l.args[1];
    Aircraft& a = Sim().aircraft;
    if (key == "atc") {  // the rest of the word as it stands
      Sim().atc_id = value;
      return Ok();
    }
    if (key == "utc" || key == "localtime") {
      CivilTime t{};
      if (!ParseCivilTime(value.c_str(), &t))
        return Malformed(l, "time must be YYYY-MM-DDTHH:MM:SS");
      // utc records both the epoch and the virtual moment it was set, while localtime sets the
      // computer clock instead.
      if (key == "utc") {
        a.utc_epoch_ms = EpochMsFromCivil(t);
        a.utc_set_at_ms = Sim().now_ms;
      } else {
        SetComputerClock(EpochMsFromCivil(t));
      }
      return Ok();
    }
    double v = 0;
    if (!ParseNumber(value, &v)) return Malformed(l, "\"" + value + "\" is not a number");
    auto within = [&](double lo, double hi) { return v >= lo && v <= hi; };
    // rfind at position 0 is a prefix test; "var:" takes the name after the prefix and registers
    // it if needed before storing.
    if (key.rfind("var:", 0) == 0) {
      std::string name = key.substr(4);
      if (name.empty()) return Malformed(l, "missing variable name");
      SetNamedVariable(RegisterNamedVariable(name.c_str()), v);
    } else if (key.rfind("token:", 0) == 0 || key.rfind("avar:", 0) == 0) {
      // The first letter tells "token:" from "avar:", and the prefix length is dropped
      // accordingly, so "token:0x10" writes token 16.
      const bool token = key[0] == 't';
      long long n = 0;
      if (!ParseInteger(key.substr(token ? 6 : 5), 0, 0xFFFF, &n))
        return Malformed(l, "variable number must be 0..65535");
      if (token) Sim().tokens[static_cast<uint32_t>(n)] = v;
      else Sim().aircraft_vars[static_cast<int32_t>(n)] = v;
    } else if (key == "lat") {
      if (!within(-90, 90)) return Malformed(l, "lat must be -90..90");
      a.latitude_deg = v;
    } else if (key == "lon") {
      if (!within(-180, 180)) return Malformed(l, "lon must be -180..180");
      a.longitude_deg = v;
    } else if (key == "alt") {
      if (!within(-2000, 100000)) return Malformed(l, "alt must be -2000..100000 feet");
      a.altitude_ft = v;
    } else if (key == "gs") {
      if (!within(0, 5000)) return Malformed(l, "gs must be 0..5000 knots");
      a.ground_speed_kt = v;
    } else if (key == "track" || key == "heading") {
      // Values from -360 to 360 are accepted and stored through Normalize360.
      if (!within(-360, 360)) return Malformed(l, key + " must be -360..360");
      (key == "track" ? a.track_deg : a.heading_deg) = Normalize360(v);
    } else if (key == "magvar") {
      if (!within(-180, 180)) return Malformed(l, "magvar must be -180..180");
      a.variation_deg = v;
    } else if (key == "ground" || key == "ap") {
      // The test applies to the parsed number, so "1.0" is accepted as 1 but "2" is refused.
      if (v != 0 && v != 1) return Malformed(l, key + " must be 0 or 1");
      (key == "ground" ? a.on_ground : a.follow_autopilot) = v == 1;
    } else {
      return Malformed(l, "unknown key \"" + key + "\"");
    }
    return Ok();
  }

  static NavInterface* Interface() {
    void* storage = nullptr;
    uint32_t type = 0;
    // The module registers ORVANTINTERFACE as a pointer-typed variable, and its storage pointer is
    // used as the object's address; a missing variable or any other type gives null.
    if (!FindVarByName("ORVANTINTERFACE", &storage, &type) || type != TYPE_PVOID) return nullptr;
    return static_cast<NavInterface*>(storage);
  }

  // Slots 4, 6 and 7 carry a 32-bit whole number; every other slot carries an 8-byte double. Both
  // iface-get and iface-set lay out their buffer by this.
  static bool IntegerSlot(long long index) { return index == 4 || index == 6 || index == 7; }

  // The object lives in another module, whose type information the host does not carry: the
  // calls go through its table of virtual functions only, unchecked.
#if defined(__GNUC__) && !defined(_WIN32)
  __attribute__((no_sanitize("vptr")))
#endif
  static int CallGet(NavInterface* obj, unsigned index, void* out) {
    // The precision guard lives exactly as long as the module call.
    ModuleCallPrecision precision;
    return obj->get(index, out);
  }
#if defined(__GNUC__) && !defined(_WIN32)
  __attribute__((no_sanitize("vptr")))
#endif
  static int CallSet(NavInterface* obj, unsigned index, const void* in) {
    ModuleCallPrecision precision;
    return obj->set(index, in);
  }

  // The optional last argument of `var` and `iface-get`: the decimals printed (0..6, default 6).
  Failure Decimals(const Line& l, int* decimals) {
    *decimals = kNumberDecimals;
    // Shared by var and iface-get, so after it succeeds args[0] is known to exist.
    if (l.args.size() != 1 && l.args.size() != 2) return Malformed(l, "expected one argument and an optional DECIMALS");
    long long d = kNumberDecimals;
    if (l.args.size() == 2 && !ParseInteger(l.args[1], 0, kNumberDecimals, &d))
      return Malformed(l, "decimals must be 0..6");
    *decimals = static_cast<int>(d);
    return Ok();
  }

  Failure IfaceGet(const Line& l) {
    int decimals = kNumberDecimals;
    if (Failure f = Decimals(l, &decimals); f.status) return f;
    long long index = 0;
    if (!ParseInteger(l.args[0], 0, 0xFFFFFFFFLL, &index))
      return Malformed(l, "index must be 0..4294967295");
    std::string head = "iface-get " + l.args[0] + " -> ";
    NavInterface* obj = Interface();
    if (obj == nullptr) {
      Print(head + "no ORVANTINTERFACE");
      return Ok();
    }
    // Zeroed and aligned for a double, so a slot that writes only four bytes leaves the rest zero.
    alignas(8) unsigned char buf[8] = {};
    int answer = CallGet(obj, static_cast<unsigned>(index), buf);
    // A zero answer prints just "0" with no value. Otherwise the line reads like "iface-get 3 -> 1
    // value 12.5".
    if (answer == 0) {
      Print(head + "0");
      return Ok();
    }
    double value = 0;
    if (IntegerSlot(index)) {
      int32_t i = 0;
      std::memcpy(&i, buf, sizeof i);
      value = i;
    } else {
      std::memcpy(&value, buf, sizeof value);
    }
    Print(head + std::to_string(answer) + " value " + FormatNumber(value, decimals));
    return Ok();
  }

  // Arguments are checked before the interface is looked up, so a bad value fails even when no
  // module provides one. For a whole-number slot, "1e3" is accepted as 1000 but "2.5" is refused.
  Failure IfaceSet(const Line& l) {
    if (Failure f = Arity(l, 2); f.status) return f;
    long long index = 0;
    double value = 0;
    if (!ParseInteger(l.args[0], 0, 0xFFFFFFFFLL, &index))
      return Malformed(l, "index must be 0..4294967295");
    if (!ParseNumber(l.args[1], &value))
      return Malformed(l, "\"" + l.args[1] + "\" is not a number");
    alignas(8) unsigned char buf[8] = {};
    if (IntegerSlot(index)) {
      if (value < -2147483648.0 || value > 2147483647.0 || value != std::trunc(value))
        return Malformed(l, "slot " + l.args[0] + " takes a 32-bit whole number");
      int32_t i = static_cast<int32_t>(value);
      std::memcpy(buf, &i, sizeof i);
    } else {
      std::memcpy(buf, &value, sizeof value);
    }
    // The echo shows the arguments as typed, not as converted.
    std::string head = "iface-set " + l.args[0] + " " + l.args[1] + " -> ";
    NavInterface* obj = Interface();
    if (obj == nullptr) {
      Print(head + "no ORVANTINTERFACE");
      return Ok();
    }
    // The answer is printed whatever its value; it never ends the script.
    int answer = CallSet(obj, static_cast<unsigned>(index), buf);
    Print(head + std::to_string(answer));
    return Ok();
  }

  Failure Wait(const Line& l, bool fly) {
    if (Failure f = Arity(l, 1); f.status) return f;
    uint64_t ms = 0;
    // fly takes seconds up to 1e6 and rounds to milliseconds (0.25 gives 250). wait takes whole
    // milliseconds up to 1e9.
    if (fly) {
      double s = 0;
      if (!ParseNumber(l.args[0], &s) || s < 0 || s > 1e6)
        return Malformed(l, "seconds must be 0..1000000");
      ms = static_cast<uint64_t>(std::llround(s * 1000));
    } else {
      long long v = 0;
      if (!ParseInteger(l.args[0], 0, 1000000000LL, &v))
        return Malformed(l, "milliseconds must be 0..1000000000");
      ms = static_cast<uint64_t>(v);
    }
    PassTimeLogged(ms, fly);
    return Ok();
  }

  // log FILE [SECONDS] | log off: the flight log (flight_log.h), a line every SECONDS (60).
  Failure Log(const Line& l) {
    // "off" stops the log only as the sole argument; "log off 5" logs to a file named off.
    if (l.args.size() == 1 && l.args[0] == "off") {
      StopFlightLog();
      return Ok();
    }
    if (l.args.size() != 1 && l.args.size() != 2) return Malformed(l, "expected FILE [SECONDS] or off");
    double seconds = 60;
    if (l.args.size() == 2 && (!ParseNumber(l.args[1], &seconds) || seconds < 0.001 || seconds > 1e6))
      return Malformed(l, "seconds must be 0.001..1000000");
    // The interval is converted to milliseconds, so the smallest accepted 0.001 s gives 1 ms.
    if (!StartFlightLog(l.args[0], static_cast<uint64_t>(std::llround(seconds * 1000))))
      return Error("cannot write " + l.args[0]);
    return Ok();
  }

  // cpu: the processor time the process used since the previous `cpu` (or its start) against
  // the virtual time that passed (cpu_meter.h); machine-dependent, for measuring scripts only.
  Failure Cpu(const Line& l) {
    if (Failure f = Arity(l, 0); f.status) return f;
    CpuReading r = TakeCpuReading(Sim().now_ms);
    char text[128];
    std::snprintf(text, sizeof text, "cpu %.1f ms over %.1f s of virtual time (%.3f %% of one core)",
                  r.cpu_ms, r.virtual_s, r.percent);
    Print(text);
    return Ok();
  }

  // pixels X Y W H: that rectangle of gauge "Orvant" (or the first gauge) as text (picture_text.h).
  Failure Pixels(const Line& l) {
    if (Failure f = Arity(l, 4); f.status) return f;
    long long v[4] = {};
    for (int i = 0; i < 4; ++i) {
      // The first two values are the corner (0..100000) and the last two the size (1..256),
      // matching PictureText's limit.
      const long long lo = i < 2 ? 0 : 1, hi = i < 2 ? 100000 : kPictureTextMaxSide;
      if (!ParseInteger(l.args[i], lo, hi, &v[i]))
        return Malformed(l, "X and Y 0..100000, W and H 1.." + std::to_string(kPictureTextMaxSide));
    }
    // Falls back to the first installed gauge when none is named Orvant; png makes the same
    // choice.
    InstalledGauge* g = FindGauge("Orvant");
    if (g == nullptr && !Sim().gauges.empty()) g = Sim().gauges.front().get();
    if (g == nullptr) return Error("no gauge installed to paint");
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = PaintGauge(g, &width, &height);
    // PictureText treats any part outside the painted picture as background, so a rectangle past
    // the edge still prints.
    for (const std::string& row : PictureText(pixels, width, height, static_cast<int>(v[0]),
                                              static_cast<int>(v[1]), static_cast<int>(v[2]),
                                              static_cast<int>(v[3])))
      Print(row);
    return Ok();
  }

  Failure ClickAt(InstalledGauge* g, int x, int y, uint32_t kind, const std::string& head) {
    // Routed through the gauge's mouse areas. Only a miss is reported, and even then the command
    // succeeds, so a missed click never ends the script.
    ClickResult r = RouteClick(g->header->mouse_rect, x, y, kind);
    if (r == ClickResult::NoArea) Print(head + " -> no area");
    return Ok();
  }

  Failure Key(const Line& l) {
    if (Failure f = Arity(l, 1); f.status) return f;
    const KeyBinding* k = FindKeyBinding(l.args[0].c_str());
    // An unknown control name is malformed, while a missing Orvant gauge is only printed.
    if (k == nullptr) return Malformed(l, "unknown control \"" + l.args[0] + "\"");
    InstalledGauge* g = FindGauge("Orvant");
    if (g == nullptr) {
      Print("key " + l.args[0] + " -> no gauge Orvant");
      return Ok();
    }
    return ClickAt(g, k->x, k->y, k->click, "key " + l.args[0]);
  }

  Failure Click(const Line& l) {
    if (Failure f = Arity(l, 4); f.status) return f;
    long long x = 0, y = 0;
    // Coordinates may be negative, within ±100000.
    if (!ParseInteger(l.args[1], -100000, 100000, &x) ||
        !ParseInteger(l.args[2], -100000, 100000, &y))
      return Malformed(l, "X and Y must be whole numbers");
    uint32_t kind = ClickKindByName(l.args[3].c_str());
    // A zero kind is how ClickKindByName reports an unknown name.
    if (kind == 0) return Malformed(l, "click kind must be left, right, wheelup or wheeldown");
    InstalledGauge* g = FindGauge(l.args[0]);
    // Unlike key, a missing gauge here is an error that ends the script.
    if (g == nullptr) return Error("no gauge " + l.args[0] + " installed");
    return ClickAt(g, static_cast<int>(x), static_cast<int>(y), kind,
                   "click " + l.args[0] + " " + l.args[1] + " " + l.args[2] + " " + l.args[3]);
  }

  Failure Menu(const Line& l) {
    if (Failure f = Arity(l, 1); f.status) return f;
    long long id = 0;
    if (!ParseInteger(l.args[0], 0, 0xFFFFFFFFLL, &id))
      return Malformed(l, "menu id must be 0..0xFFFFFFFF");
    // An unknown menu id is printed, not treated as a failure.
    if (!RunMenuCommand(static_cast<uint32_t>(id))) Print("menu " + l.args[0] + " -> no such item");
    return Ok();
  }

  // gps-plan [IDENT LAT LON]...: the simulator's GPS flight plan (none: no plan loaded).
  Failure GpsPlanCommand(const Line& l) {
    // Every triple is checked before SetGpsPlan is called, so one bad triple leaves the current
    // plan unchanged. For example, "A 1 2 B 3 4" gives two waypoints.
    if (l.args.size() % 3 != 0) return Malformed(l, "waypoints are IDENT LAT LON triples");
    std::vector<GpsWaypoint> wps;
    for (size_t i = 0; i < l.args.size(); i += 3) {
      GpsWaypoint w{l.args[i], 0, 0};
      if (!ParseNumber(l.args[i + 1], &w.lat) || w.lat < -90 || w.lat > 90 ||
          !ParseNumber(l.args[i + 2], &w.lon) || w.lon < -180 || w.lon > 180)
        return Malformed(l, "latitude -90..90 and longitude -180..180 for " + l.args[i]);
      wps.push_back(w);
    }
    std::string error;
    if (!SetGpsPlan(wps, &error)) return Error(error);
    return Ok();
  }

  Failure Screen(const Line& l, bool attrs) {
    if (Failure f = Arity(l, 0); f.status) return f;
    std::string why;
    // A missing screen is printed and the script goes on, unlike expect-row, which fails.
    if (!CopyScreen(screen_.get(), &why)) {
      Print(l.command + " -> " + why);
      return Ok();
    }
    for (int r = 0; r < screen_->rows; ++r) {
      std::string row(1, '|');
      row += attrs ? AttrRow(*screen_, r) : TextRow(*screen_, r);
      row += '|';
      Print(row);
    }
    return Ok();
  }

  Failure Expect(const Line& l, bool attrs) {
    // expect-row N TEXT: TEXT is the rest of the line; "|...|" keeps blanks at its ends.
    size_t cut = 0;
    while (cut < l.rest.size() && !IsBlank(l.rest[cut])) ++cut;
    std::string n_text = l.rest.substr(0, cut);
    // The row number is the first word of rest, and the expected text starts after exactly one
    // character. "expect-row 2  AB" therefore expects " AB".
    std::string expected = cut < l.rest.size() ? l.rest.substr(cut + 1) : std::string();
    long long row = 0;
    // 0..63 covers the 64 rows a screen copy can hold.
    if (!ParseInteger(n_text, 0, 63, &row)) return Malformed(l, "row must be a whole number 0..63");
    bool framed = expected.size() >= 2 && expected.front() == '|' && expected.back() == '|';
    // Framing bars are removed so that blanks inside them count.
    if (framed) expected = expected.substr(1, expected.size() - 2);
    std::string head = l.command + " " + n_text;
    std::string why;
    // A missing screen or a row past the end is an expectation failure, not a script error.
    if (!CopyScreen(screen_.get(), &why)) return {kScriptExpectationFailed, head + ": " + why};
    if (row >= screen_->rows)
      return {kScriptExpectationFailed,
              head + ": the screen has " + std::to_string(screen_->rows) + " rows"};
    int r = static_cast<int>(row);
    std::string actual = attrs ? AttrRow(*screen_, r) : TextRow(*screen_, r);
    std::string a = actual, e = expected;
    if (!framed) {  // unframed text: blanks at the end do not count
      while (!a.empty() && a.back() == ' ') a.pop_back();
      while (!e.empty() && e.back() == ' ') e.pop_back();
    }
    if (a == e) return Ok();
    // The report shows the expected text after the bars are removed and the actual row before
    // trimming, each framed in bars.
    return {kScriptExpectationFailed,
            head + " differs\n- |" + expected + "|\n+ |" + actual + "|"};
  }

  Failure Png(const Line& l) {
    // The file name is the whole rest of the line, blanks included.
    if (l.rest.empty()) return Malformed(l, "missing file name");
    InstalledGauge* g = FindGauge("Orvant");
    if (g == nullptr && !Sim().gauges.empty()) g = Sim().gauges.front().get();
    if (g == nullptr) return Error("no gauge installed to paint");
    std::string error;
    if (!WriteGaugePng(g, l.rest, &error)) return Error(error);
    return Ok();
  }

  Failure PngOf(const Line& l) {
    // png-of GAUGE FILE: the file name is the rest of the line after the gauge's name.
    size_t cut = 0;
    while (cut < l.rest.size() && !IsBlank(l.rest[cut])) ++cut;
    const std::string gauge = l.rest.substr(0, cut);
    // The gauge name is the first word, and everything after it, trimmed, is the file name.
    const std::string file = cut < l.rest.size() ? Trim(l.rest.substr(cut)) : std::string();
    if (gauge.empty() || file.empty()) return Malformed(l, "expected GAUGE FILE");
    InstalledGauge* g = FindGauge(gauge);
    if (g == nullptr) return Error("no gauge " + gauge + " installed");
    std::string error;
    if (!WriteGaugePng(g, file, &error)) return Error(error);
    return Ok();
  }

  // ---------------------------------------------------------------- virtual joysticks

  enum JoyValue { kJoyAxis, kJoyButton, kJoyHat };

  Failure JoyAttach(const Line& l) {
    // NAME AXES BUTTONS HATS, plus an optional fifth word that must be exactly "gamepad".
    if (l.args.size() != 4 && l.args.size() != 5)
      return Malformed(l, "expected NAME AXES BUTTONS HATS [gamepad]");
    long long axes = 0, buttons = 0, hats = 0;
    if (!ParseInteger(l.args[1], 0, 16, &axes) || !ParseInteger(l.args[2], 0, 128, &buttons) ||
        !ParseInteger(l.args[3], 0, 8, &hats))
      return Malformed(l, "AXES 0..16, BUTTONS 0..128, HATS 0..8");
    const bool gamepad = l.args.size() == 5;
    if (gamepad && l.args[4] != "gamepad") return Malformed(l, "the fifth word must be gamepad");
    const int device = plat::AttachVirtualJoystick(l.args[0].c_str(), static_cast<int>(axes),
                                                   static_cast<int>(buttons),
                                                   static_cast<int>(hats), gamepad);
    const std::string head = "joy-attach " + l.args[0] + " -> ";
    // A negative device number means the platform offers no virtual joysticks. This is printed,
    // not treated as failure, and the printed number is what the joy-axis, joy-button, joy-hat and
    // joy-unplug commands take.
    Print(head + (device < 0 ? std::string("no virtual joysticks")
                             : "device " + std::to_string(device)));
    return Ok();
  }

  Failure JoySet(const Line& l, JoyValue what) {
    if (Failure f = Arity(l, 3); f.status) return f;
    long long device = 0, index = 0, value = 0;
    if (!ParseInteger(l.args[0], 0, 1000, &device) || !ParseInteger(l.args[1], 0, 1000, &index))
      return Malformed(l, "DEVICE and INDEX must be whole numbers 0..1000");
    // Allowed values by kind: axis -16383..16383, button 0..1, hat -1..31500.
    const long long lo = what == kJoyAxis ? -16383 : (what == kJoyHat ? -1 : 0);
    const long long hi = what == kJoyAxis ? 16383 : (what == kJoyHat ? 31500 : 1);
    if (!ParseInteger(l.args[2], lo, hi, &value))
      return Malformed(l, "value must be " + std::to_string(lo) + ".." + std::to_string(hi));
    const int d = static_cast<int>(device), i = static_cast<int>(index);
    const int32_t v = static_cast<int32_t>(value);
    const bool done = what == kJoyAxis     ? plat::SetVirtualAxis(d, i, v)
                      : what == kJoyButton ? plat::SetVirtualButton(d, i, v != 0)
                                           : plat::SetVirtualHat(d, i, v);
    // An unknown device or object index is printed and the script goes on.
    if (!done) Print(l.command + " " + l.args[0] + " " + l.args[1] + " -> no such device or object");
    return Ok();
  }

  Failure JoyUnplug(const Line& l) {
    if (Failure f = Arity(l, 1); f.status) return f;
    long long device = 0;
    if (!ParseInteger(l.args[0], 0, 1000, &device)) return Malformed(l, "DEVICE must be 0..1000");
    if (!plat::UnplugVirtualJoystick(static_cast<int>(device)))
      Print("joy-unplug " + l.args[0] + " -> no such device");
    return Ok();
  }

  Failure Var(const Line& l) {
    int decimals = kNumberDecimals;
    if (Failure f = Decimals(l, &decimals); f.status) return f;
    const std::string& name = l.args[0];
    std::string head = "var " + name + " -> ";
    int32_t id = CheckNamedVariable(name.c_str());
    // A named panel variable is looked up first and hides a registered variable of the same name.
    if (id >= 0) {
      Print(head + FormatNumber(GetNamedVariable(id), decimals));
      return Ok();
    }
    void* storage = nullptr;
    uint32_t type = 0;
    if (FindVarByName(name.c_str(), &storage, &type) && storage != nullptr) {
      if (type == TYPE_FLOAT64) {
        double v = 0;
        std::memcpy(&v, storage, sizeof v);
        Print(head + FormatNumber(v, decimals));
      } else if (type == TYPE_BOOL) {
        int32_t v = 0;
        std::memcpy(&v, storage, sizeof v);
        Print(head + std::to_string(v));
      } else {
        Print(head + "registered with type " + std::to_string(type));
      }
      return Ok();
    }
    Print(head + "absent");
    return Ok();
  }

  Failure Events(const Line& l) {
    if (Failure f = Arity(l, 0); f.status) return f;
    for (const KeyEventRecord& e : Sim().events)
      Print(std::to_string(e.event) + " " + std::to_string(e.value));
    // The events are cleared after printing, so each events command shows only what arrived since
    // the previous one.
    Sim().events.clear();
    return Ok();
  }

  Failure State(const Line& l) {
    if (Failure f = Arity(l, 0); f.status) return f;
    LoadedModule* m = ProbeModule(false);
    if (m == nullptr) {
      Print("state -> no module exports GaugeProbeState");
      return Ok();
    }
    char buf[256] = {};
    // The buffer starts zeroed. The count is clamped to 0..255, and strnlen then stops at the
    // first NUL, so the printed text ends at whichever comes first.
    int n = m->probe_state(buf, static_cast<int>(sizeof buf));
    if (n < 0) n = 0;
    if (n > static_cast<int>(sizeof buf) - 1) n = static_cast<int>(sizeof buf) - 1;
    Print(std::string(buf, strnlen(buf, static_cast<size_t>(n))));
    return Ok();
  }

  ScriptOutput* out_;
  // Overwritten by every screen, attrs and expect command; it never carries results from one
  // command to the next.
  std::unique_ptr<ScreenCopy> screen_ = std::make_unique<ScreenCopy>();
};

}  // namespace

int RunScript(const std::string& text, ScriptOutput* output) {
  StartSimulator();
  // Without a running virtual clock no command runs, and the script fails at once.
  if (!Sim().running) {
    output->err += "cannot start the virtual clock\n";
    return kScriptError;
  }
  Interpreter interpreter(output);
  int status = kScriptOk;
  int number = 0;
  size_t pos = 0;
  // Stops at the first failing command; the cleanup below runs on success and failure alike.
  while (status == kScriptOk && pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(pos, end - pos));
    // Trim leaves '\r' in place, so "cmd \r" becomes "cmd \r", then "cmd " once the carriage
    // return is cut, then "cmd" after trimming again.
    if (!line.empty() && line.back() == '\r') line = Trim(line.substr(0, line.size() - 1));
    pos = end + 1;
    // Blank and comment lines are counted as well, so reported numbers match the script's own
    // lines.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    Failure f = interpreter.Run(SplitLine(line));
    SettleModules();  // the next command sees everything this one caused
    if (f.status != kScriptOk) {
      // Modules are settled even after a failing command, before its message is recorded.
      output->err += "line " + std::to_string(number) + ": " + f.message + "\n";
      status = f.status;
    }
  }
  StopFlightLog();
  StopSimulator();
  // Virtual joysticks are detached after the simulator stops, so none outlive the script.
  plat::DetachAllVirtualJoysticks();
  return status;
}

}  // namespace host

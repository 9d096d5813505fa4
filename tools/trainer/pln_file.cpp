/*
 * Reads a plan file in two passes. The first pass collects every key=value line of the
 * [flightplan] section into a map keyed by lower-cased name. The second pass looks up waypoint.0,
 * waypoint.1 and onward in that map, splits each value on commas, and turns its ident and two
 * angle fields into GPS waypoints. Lines are trimmed, so indentation and carriage returns do not
 * matter. Only the ident, latitude and longitude are kept; the other fields only have to be
 * present.
 */
#include "pln_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace trainer {
namespace {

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

// "N55* 58.36'" -> 55.9727; false for anything else. `positive`/`negative`: the hemisphere
// letters, `limit`: 90 or 180.
bool ParseAngle(const std::string& field, char positive, char negative, double limit,
                double* out) {
  std::string t = Trim(field);
  if (t.size() < 2) return false;
  char h = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  if (h != positive && h != negative) return false;
  size_t star = t.find('*');
  if (star == std::string::npos) return false;
  // The hemisphere letter passed the check above, so the star is at index 1 or later and this
  // slice is exactly the text between them.
  std::string deg_text = Trim(t.substr(1, star - 1));
  std::string min_text = Trim(t.substr(star + 1));
  if (!min_text.empty() && min_text.back() == '\'') min_text.pop_back();
  char* end = nullptr;
  double deg = std::strtod(deg_text.c_str(), &end);
  if (deg_text.empty() || *end != 0) return false;
  double min = std::strtod(min_text.c_str(), &end);
  if (min_text.empty() || *end != 0) return false;
  // The negated comparisons also reject NaN, and minutes must stay below 60.
  if (!(deg >= 0 && min >= 0 && min < 60)) return false;
  double v = deg + min / 60.0;
  // For example, "N90* 30'" makes 90.5 and fails here, while "S33* 52.00'" gives -33.8667.
  if (!(v <= limit)) return false;
  *out = h == negative ? -v : v;
  return true;
}

std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(Trim(part));
  return out;
}

}  // namespace

bool ParsePlanFile(const std::string& text, std::vector<host::GpsWaypoint>* out,
                   std::string* error) {
  // Keys of [flightplan], by lower-cased name, with their line numbers.
  std::map<std::string, std::pair<std::string, int>> keys;
  std::stringstream in(text);
  std::string line, section;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t.front() == '[') {
      // A header without a closing bracket takes the rest of the line, so "[FlightPlan" still
      // selects flightplan; any other section stops key collection until the next header.
      section = Lower(Trim(t.substr(1, t.find(']') == std::string::npos ? t.size() - 1 : t.find(']') - 1)));
      continue;
    }
    size_t eq = t.find('=');
    if (section != "flightplan" || eq == std::string::npos) continue;
    // A repeated key replaces the earlier value and line number, so the last occurrence wins.
    keys[Lower(Trim(t.substr(0, eq)))] = {t.substr(eq + 1), number};
  }
  std::vector<host::GpsWaypoint> route;
  // Numbering must be contiguous from 0: a gap ends the route, and keys past waypoint.99 are never
  // looked at.
  for (int i = 0; i < kMaxPlanWaypoints; ++i) {
    auto it = keys.find("waypoint." + std::to_string(i));
    if (it == keys.end()) break;
    std::vector<std::string> f = SplitCommas(it->second.first);
    host::GpsWaypoint w{};
    if (f.size() < 7 || f[1].empty() || !ParseAngle(f[5], 'N', 'S', 90, &w.lat) ||
        !ParseAngle(f[6], 'E', 'W', 180, &w.lon)) {
      *error = "line " + std::to_string(it->second.second) + ": waypoint." + std::to_string(i) +
               " is not \"region, ident, airport, name, kind, N..* ..', E..* ..', altitude\"";
      return false;
    }
    w.ident = f[1];
    route.push_back(w);
  }
  if (route.empty()) {
    *error = "no [flightplan] waypoint.0 in the file";
    return false;
  }
  *out = route;
  return true;
}

}  // namespace trainer

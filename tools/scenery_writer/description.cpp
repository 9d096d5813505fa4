// Reading the scenery writer's text description.
#include "description.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// `values` is a multimap, so a key may repeat. Text, Num, Int and U32 read one match through
// `find`. Only the VOR and NDB name lists read every match, through `equal_range`.
struct Fields {
  std::string keyword;
  std::string positional;  // the word after the keyword that has no '=' (a path)
  std::multimap<std::string, std::string> values;

  bool Has(const char* k) const { return values.count(k) > 0; }
  std::string Text(const char* k, const std::string& dflt = "") const {
    auto it = values.find(k);
    return it == values.end() ? dflt : it->second;
  }
  double Num(const char* k, double dflt = 0) const {
    auto it = values.find(k);
    // No end check is made. "12abc" reads as 12 and "abc" reads as 0, with no error.
    return it == values.end() ? dflt : std::strtod(it->second.c_str(), nullptr);
  }
  int Int(const char* k, int dflt = 0) const {
    auto it = values.find(k);
    // Base 0 accepts "0x" hex and leading-zero octal. For example, "0x1F" gives 31 and "010" gives
    // 8.
    return it == values.end() ? dflt : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 0));
  }
  uint32_t U32(const char* k) const {
    auto it = values.find(k);
    return it == values.end() ? 0 : static_cast<uint32_t>(std::strtoul(it->second.c_str(), nullptr, 0));
  }
  // A missing key reads as "0", so it is false. Only these exact lowercase words count as set.
  bool Flag(const char* k) const {
    std::string v = Text(k, "0");
    return v == "1" || v == "yes" || v == "on" || v == "true";
  }
};

// Tokens are separated by blanks, tabs or CR. A bare word after the keyword replaces `positional`,
// so the last one wins. Splitting fails only on a quote that is never closed.
bool Split(const std::string& line, Fields* f, std::string* error) {
  size_t i = 0, n = line.size();
  bool first = true;
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n) break;
    std::string key, value;
    bool has_eq = false;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '=' && line[i] != '\r')
      key.push_back(line[i++]);
    if (i < n && line[i] == '=') {
      has_eq = true;
      ++i;
      // A quoted value runs to the next double quote and has no escapes. For example, name="Big
      // City" stores Big City, and reading continues after the closing quote.
      if (i < n && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        if (close == std::string::npos) {
          *error = "unterminated quote";
          return false;
        }
        value = line.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value.push_back(line[i++]);
      }
    }
    // The first token is always the keyword, even when it carries an '='. In that case its value
    // is dropped.
    if (first) {
      f->keyword = key;
      first = false;
    } else if (!has_eq) {
      f->positional = key;
    } else {
      f->values.emplace(key, value);
    }
  }
  return true;
}

}  // namespace

// Items attach to the last container of their kind already in *w, including containers added
// before this call. A failing line stops the parse but keeps the items added before it.
bool ParseDescription(const std::string& text, SceneryWorld* w, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    // Blank lines and comment lines are counted too, so the N in "line N" matches the text's own
    // line numbering.
    ++number;
    size_t start = line.find_first_not_of(" \t\r");
    // A line is a comment only when its first non-blank character is '#'. A '#' later in the line
    // is part of a token.
    if (start == std::string::npos || line[start] == '#') continue;
    Fields f;
    std::string why;
    if (!Split(line, &f, &why)) return fail(why);
    const std::string& k = f.keyword;
    // Items go to the last bgl file. The pointer is taken before a `bgl` line pushes a new file,
    // but that branch does not use it.
    SceneryFileDesc* file = w->files.empty() ? nullptr : &w->files.back();
    if (k == "bgl") {
      if (f.positional.empty()) return fail("bgl needs a path");
      SceneryFileDesc s;
      s.path = f.positional;
      // Only namelist=off turns the name list off. Any other value, or no value, leaves it on.
      s.name_list = f.Text("namelist", "on") != "off";
      w->files.push_back(s);
    } else if (k == "airport" || k == "vor" || k == "ndb" || k == "marker" || k == "waypoint") {
      if (!file) return fail(k + " outside a bgl file");
      if (k == "airport") {
        AirportDesc a;
        a.ident = f.Text("ident");
        a.lat = f.Num("lat"); a.lon = f.Num("lon"); a.alt = f.Num("alt");
        a.variation = f.Num("mv");
        a.name = f.Text("name"); a.city = f.Text("city"); a.country = f.Text("country");
        a.region = f.Text("region");
        file->airports.push_back(a);
      } else if (k == "vor") {
        VorDesc v;
        v.ident = f.Text("ident"); v.region = f.Text("region"); v.airport = f.Text("airport");
        v.type = f.Int("type", 1); v.dme = f.Flag("dme");
        v.lat = f.Num("lat"); v.lon = f.Num("lon"); v.alt = f.Num("alt");
        v.freq = f.U32("freq"); v.variation = f.Num("mv");
        for (auto [it, end] = f.values.equal_range("name"); it != end; ++it) v.names.push_back(it->second);
        file->vors.push_back(v);
      } else if (k == "ndb") {
        NdbDesc v;
        v.ident = f.Text("ident"); v.region = f.Text("region"); v.airport = f.Text("airport");
        v.type = f.Int("type", 1);
        v.lat = f.Num("lat"); v.lon = f.Num("lon"); v.alt = f.Num("alt");
        v.freq = f.U32("freq"); v.variation = f.Num("mv");
        for (auto [it, end] = f.values.equal_range("name"); it != end; ++it) v.names.push_back(it->second);
        file->ndbs.push_back(v);
      } else if (k == "marker") {
        MarkerDesc m;
        m.ident = f.Text("ident"); m.region = f.Text("region"); m.type = f.Int("type");
        m.lat = f.Num("lat"); m.lon = f.Num("lon"); m.alt = f.Num("alt");
        file->markers.push_back(m);
      } else {
        WaypointDesc p;
        p.ident = f.Text("ident"); p.region = f.Text("region"); p.airport = f.Text("airport");
        p.type = f.Int("type", 1); p.routes = f.Int("routes");
        p.lat = f.Num("lat"); p.lon = f.Num("lon"); p.variation = f.Num("mv");
        file->waypoints.push_back(p);
      }
    } else if (k == "runway" || k == "com") {
      // A runway or com attaches to the last airport of the last bgl file. `order` records 0 for a
      // runway and 1 for a com, so their interleaving in the text is kept.
      if (!file || file->airports.empty()) return fail(k + " without an airport");
      AirportDesc& a = file->airports.back();
      if (k == "runway") {
        RunwayDesc r;
        r.surface = f.Int("surface", 4);
        r.primary_number = f.Int("pn"); r.primary_designator = f.Int("pd");
        r.secondary_number = f.Int("sn"); r.secondary_designator = f.Int("sd");
        // A runway without lat or lon takes the airport's position.
        r.lat = f.Num("lat", a.lat); r.lon = f.Num("lon", a.lon);
        r.length = f.Num("len"); r.width = f.Num("wid"); r.heading = f.Num("hdg");
        r.pf = f.Int("pf"); r.lf = f.Int("lf");
        a.runways.push_back(r);
        a.order.push_back(0);
      } else {
        a.coms.push_back(ComDesc{f.Int("type"), f.U32("freq")});
        a.order.push_back(1);
      }
    } else if (k == "oldbgl") {
      if (f.positional.empty()) return fail("oldbgl needs a path");
      OldSceneryFileDesc s;
      s.path = f.positional;
      s.version = f.Int("version", 4);
      w->old_files.push_back(s);
    } else if (k == "oldvor") {
      if (w->old_files.empty()) return fail("oldvor outside an oldbgl file");
      OldVorDesc v;
      v.index = f.Int("index"); v.class_code = f.Int("class", 10); v.dme = f.Flag("dme");
      v.lat = f.Num("lat"); v.lon = f.Num("lon");
      v.ident = f.Text("ident"); v.name = f.Text("name");
      w->old_files.back().vors.push_back(v);
    } else if (k == "cab") {
      if (f.positional.empty()) return fail("cab needs a path");
      CabinetDesc c;
      c.path = f.positional;
      // The cabinet is compressed unless a mode other than "mszip" is given.
      c.compressed = f.Text("mode", "mszip") == "mszip";
      w->cabinets.push_back(c);
    } else if (k == "entry") {
      if (w->cabinets.empty()) return fail("entry outside a cab");
      if (!f.Has("name") || !f.Has("source")) return fail("entry needs name= and source=");
      w->cabinets.back().entries.push_back(CabinetDesc::Entry{f.Text("name"), f.Text("source")});
    } else if (k == "scenerycfg") {
      if (f.positional.empty()) return fail("scenerycfg needs a path");
      w->configs.push_back(SceneryCfgDesc{f.positional, {}});
    } else if (k == "area") {
      if (w->configs.empty()) return fail("area outside a scenerycfg");
      AreaDesc a;
      // Without n=, an area is numbered by its position. For example, the third area of a
      // scenerycfg gets 3.
      a.number = f.Int("n", static_cast<int>(w->configs.back().areas.size()) + 1);
      a.title = f.Text("title"); a.local = f.Text("local"); a.remote = f.Text("remote");
      // An area is active unless active is exactly "0".
      a.active = f.Text("active", "1") != "0";
      w->configs.back().areas.push_back(a);
    } else if (k == "magdec") {
      if (f.positional.empty()) return fail("magdec needs a path");
      MagdecDesc m;
      m.path = f.positional;
      // Without value= the grid follows the model, and `uniform` is then read as 0.
      m.model = !f.Has("value");
      m.uniform = f.Num("value");
      w->magdecs.push_back(m);
    } else if (k == "text") {
      if (f.positional.empty()) return fail("text needs a path");
      w->texts.push_back(TextFileDesc{f.positional, f.Text("content")});
    } else if (k == "setting") {
      if (f.positional.empty()) return fail("setting needs a path");
      w->settings.push_back(SettingDesc{f.positional, f.Text("section", "ORLEX"), f.Text("key"),
                                        f.Text("value")});
    } else {
      // Any other keyword stops the parse at this line.
      return fail("unknown keyword '" + k + "'");
    }
  }
  return true;
}

// Writing the scenery writer's outputs.
#include "world_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "bgl_encode.h"

namespace fs = std::filesystem;

namespace {

// Backslashes become forward slashes so that a '\'-separated relative path from the description
// makes nested folders on the host. For example, "Scenery\X.BGL" under "out" gives
// out/Scenery/X.BGL.
fs::path Under(const std::string& folder, const std::string& rel) {
  std::string p = rel;
  for (char& c : p)
    if (c == '\\') c = '/';
  return fs::path(folder) / p;
}

// Parent folders are created first and any error there is ignored; a folder that could not be made
// shows up as a failed open or write, caught by the stream check. An existing file is truncated.
bool WriteBytes(const fs::path& path, const void* data, size_t size, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

// Wraps the text in single quotes for the shell; each embedded quote becomes '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Builds the cabinet in a scratch folder holding each entry under its stored name, so that gcab
// records the folder part ("Scenery\X.BGL").
bool WriteCabinet(const CabinetDesc& cab, const std::string& folder, std::string* error) {
  fs::path target = fs::absolute(Under(folder, cab.path));
  fs::path scratch = target;
  // The scratch folder sits beside the target as "<cabinet>.parts". It is emptied first, so files
  // left from an earlier run cannot get into the cabinet.
  scratch += ".parts";
  std::error_code ec;
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch, ec);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string names;
  for (const CabinetDesc::Entry& e : cab.entries) {
    fs::path stored = Under(scratch.string(), e.stored_name);
    fs::create_directories(stored.parent_path(), ec);
    fs::copy_file(Under(folder, e.source), stored, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      *error = "cabinet " + cab.path + ": cannot copy " + e.source;
      return false;
    }
    // Names are given to gcab relative to the scratch folder with '/' separators, which makes it
    // record the folder part of each stored name.
    std::string rel = e.stored_name;
    for (char& c : rel)
      if (c == '\\') c = '/';
    names += " " + Quote(rel);
  }
  // Removing the old cabinet first means the exists check below only passes for a cabinet this run
  // produced.
  fs::remove(target, ec);
  std::string cmd = "cd " + Quote(scratch.string()) + " && gcab -c" + (cab.compressed ? " -z " : " ") +
                    Quote(target.string()) + names + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  // The scratch folder is removed whether gcab succeeded or not.
  fs::remove_all(scratch, ec);
  if (rc != 0 || !fs::exists(target)) {
    *error = "gcab failed for " + cab.path;
    return false;
  }
  return true;
}

// Builds the library list with CRLF line ends: a General header, then one section per area. The
// area number is printed with three digits and reused as its layer, so area 7 gives [Area.007] and
// Layer=7. Local and Remote lines are left out when empty.
bool WriteSceneryCfg(const SceneryCfgDesc& cfg, const std::string& folder, std::string* error) {
  std::string text = "[General]\r\nTitle=FS9 World Scenery\r\nClean_on_Exit=TRUE\r\n\r\n";
  char buf[64];
  for (const AreaDesc& a : cfg.areas) {
    std::snprintf(buf, sizeof buf, "[Area.%03d]\r\n", a.number);
    text += buf;
    text += "Title=" + a.title + "\r\n";
    if (!a.local.empty()) text += "Local=" + a.local + "\r\n";
    if (!a.remote.empty()) text += "Remote=" + a.remote + "\r\n";
    text += std::string("Active=") + (a.active ? "TRUE" : "FALSE") + "\r\n";
    std::snprintf(buf, sizeof buf, "Layer=%d\r\n\r\n", a.number);
    text += buf;
  }
  return WriteBytes(Under(folder, cfg.path), text.data(), text.size(), error);
}

bool WriteSettings(const std::vector<SettingDesc>& settings, const std::string& folder,
                   std::string* error) {
  // Settings are grouped by file, then section. The maps sort files and sections by name, while
  // keys keep their listing order, and a repeated key is written twice.
  std::map<std::string, std::map<std::string, std::vector<std::pair<std::string, std::string>>>> files;
  for (const SettingDesc& s : settings) files[s.path][s.section].emplace_back(s.key, s.value);
  for (auto& [path, sections] : files) {
    std::string text;
    for (auto& [section, keys] : sections) {
      text += "[" + section + "]\r\n";
      for (auto& [k, v] : keys) text += k + "=" + v + "\r\n";
    }
    // Each settings file is rewritten whole from this list alone.
    if (!WriteBytes(Under(folder, path), text.data(), text.size(), error)) return false;
  }
  return true;
}

}  // namespace

// Cabinets are built after the plain, scenery and old-format files because their entries are
// copied from files those steps wrote. The first failure stops the run, leaving files already
// written in place.
bool WriteSceneryWorld(const SceneryWorld& world, const std::string& folder, std::string* error) {
  for (const TextFileDesc& t : world.texts)
    if (!WriteBytes(Under(folder, t.path), t.text.data(), t.text.size(), error)) return false;
  for (const SceneryFileDesc& f : world.files) {
    std::vector<uint8_t> bytes = EncodeSceneryFile(f);
    if (!WriteBytes(Under(folder, f.path), bytes.data(), bytes.size(), error)) return false;
  }
  for (const OldSceneryFileDesc& f : world.old_files) {
    std::vector<uint8_t> bytes = EncodeOldSceneryFile(f);
    if (!WriteBytes(Under(folder, f.path), bytes.data(), bytes.size(), error)) return false;
  }
  for (const CabinetDesc& c : world.cabinets)
    if (!WriteCabinet(c, folder, error)) return false;
  for (const SceneryCfgDesc& c : world.configs)
    if (!WriteSceneryCfg(c, folder, error)) return false;
  for (const MagdecDesc& m : world.magdecs) {
    std::vector<uint8_t> bytes = EncodeMagdec(m);
    if (!WriteBytes(Under(folder, m.path), bytes.data(), bytes.size(), error)) return false;
  }
  return WriteSettings(world.settings, folder, error);
}

/*
 * Wraps the text edit with file handling. The whole panel.cfg is read as bytes and edited in
 * memory, the original bytes are saved beside it, and only then is the edited text written.
 * Restoring copies the saved bytes back and deletes the copy.
 */
#include "panel_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace panel_setup {
namespace {

// Binary mode keeps CRLF and every other byte as stored. An empty file reads as an empty string
// and counts as success.
bool ReadAll(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  *out = s.str();
  return true;
}

// Closing before the check makes a failed flush count as a failure too, not only a failed open or
// write.
bool WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

std::string BackupPath(const std::string& panel_cfg_path) {
  return panel_cfg_path + ".orvant-backup";
}

FileAnswer InstallIntoPanel(const std::string& panel_cfg_path, const PanelChoice& choice) {
  std::string original;
  if (!ReadAll(panel_cfg_path, &original)) return FileAnswer::CannotRead;
  std::string edited;
  switch (AddOrvantWindows(original, choice, &edited)) {
    case EditAnswer::AlreadyInstalled: return FileAnswer::AlreadyInstalled;
    case EditAnswer::NoMainPanel: return FileAnswer::NoMainPanel;
    case EditAnswer::Added: break;
  }
  // The backup is written before the panel file, and only for an edit that added something. A
  // failed backup therefore leaves the panel unchanged, and an older backup is replaced only when
  // the file held no navigator.
  if (!WriteAll(BackupPath(panel_cfg_path), original)) return FileAnswer::CannotWrite;
  if (!WriteAll(panel_cfg_path, edited)) {
    // Puts the original bytes back without checking the result, and drops the backup so that no
    // backup is left beside an unedited file.
    WriteAll(panel_cfg_path, original);
    std::remove(BackupPath(panel_cfg_path).c_str());
    return FileAnswer::CannotWrite;
  }
  return FileAnswer::Done;
}

FileAnswer RestorePanel(const std::string& panel_cfg_path) {
  std::string backup;
  if (!ReadAll(BackupPath(panel_cfg_path), &backup)) return FileAnswer::NoBackup;
  if (!WriteAll(panel_cfg_path, backup)) return FileAnswer::CannotWrite;
  // The backup is deleted only after the restore has written, so a failed restore can be run
  // again.
  std::remove(BackupPath(panel_cfg_path).c_str());
  return FileAnswer::Done;
}

const char* Describe(FileAnswer a) {
  switch (a) {
    case FileAnswer::Done: return "done";
    case FileAnswer::AlreadyInstalled: return "the panel already has the navigator; left as it is";
    case FileAnswer::NoMainPanel: return "the panel has no main window [Window00]; left as it is";
    case FileAnswer::NoBackup: return "no backup of the panel beside it; left as it is";
    case FileAnswer::CannotRead: return "cannot read the file";
    case FileAnswer::CannotWrite: return "cannot write the file or its backup";
  }
  return "?";
}

}  // namespace panel_setup

// The installer's file steps around the panel.cfg edit: a byte-for-byte backup beside the file
// before it is changed, and the restore that puts it back when the navigator is uninstalled.
#pragma once

#include <string>

#include "panel_cfg_edit.h"

namespace panel_setup {

enum class FileAnswer {
  Done,
  AlreadyInstalled,  // nothing changed
  NoMainPanel,       // nothing changed
  NoBackup,          // remove: no backup beside the file, nothing changed
  CannotRead,
  CannotWrite,
};

// "<panel.cfg>.orvant-backup"
std::string BackupPath(const std::string& panel_cfg_path);

// Keeps the backup (replacing an older one only when the file holds no navigator), then writes
// the edited file. When writing fails the backup is put back.
FileAnswer InstallIntoPanel(const std::string& panel_cfg_path, const PanelChoice& choice);

// Copies the backup over the file and removes the backup.
FileAnswer RestorePanel(const std::string& panel_cfg_path);

const char* Describe(FileAnswer a);

}  // namespace panel_setup

// Adds the navigator's windows to an aircraft's panel.cfg, as text in and text out (no files).
//
// A panel.cfg names its windows [Window00], [Window01], ... without gaps, the main panel being
// [Window00], and lists their titles under [Window Titles]. The edit:
//   - gives the navigator the next free window number (one above the highest in use), a title
//     "Orvant GPS" and a section with its size, position, visible=0, ident 18000 (the window the
//     simulator menu entry "ORVANT Hide/Show" toggles) and its one gauge line;
//   - with the bridge, appends "navbridge!GPS_In_Out" to the main panel's gauge list (next free
//     gauge number there): only for panels that set the power signal "XXXXX", since a navigator
//     bridged to a panel that never sets it stays dark;
//   - with the joystick module, appends "padio!JoySYS" to the main panel and adds a window of
//     its own for the configuration screen "padio!JoyService" (ident 18001, hidden).
// Everything else of the file stays as it was, byte for byte: its line endings (the new lines
// take the file's own, CRLF or LF), its encoding, comments and blank lines.
#pragma once

#include <string>

namespace panel_setup {

struct PanelChoice {
  bool bridge = false;  // the panel provides "XXXXX"
  bool padio = false;   // the joystick module and its configuration window
};

enum class EditAnswer {
  Added,
  AlreadyInstalled,  // the file already places "orvant!Orvant": nothing added twice
  NoMainPanel,       // the bridge or the joystick module was asked for but there is no [Window00]
};

constexpr int kNavigatorWindowIdent = 18000;
constexpr int kJoystickWindowIdent = 18001;

// Writes the edited text to *out (untouched unless the answer is Added).
EditAnswer AddOrvantWindows(const std::string& panel_cfg, const PanelChoice& choice,
                            std::string* out);

}  // namespace panel_setup

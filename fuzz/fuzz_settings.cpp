// The settings file "qx_orlex.cnf" from arbitrary bytes: each key read from the file's table is
// what the line-by-line profile reader gives on the same text; the two colours written together
// read back as written, and every other key keeps its answer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/profile_text.h"
#include "core/settings.h"
#include "fuzz_folder.h"
#include "platform/platform.h"
#include "platform/profile_file.h"
#include "platform/virtual_clock.h"

namespace {

// The simulator's program in the fuzz folder, so that the settings file lies there.
void AttachProgram() {
  static std::string program = FuzzFolder() + "/FS9.EXE";
  plat::DateTime t{2004, 7, 29, 4, 12, 0, 0, 0};
  plat::AttachHost(plat::VirtualClockHooks(plat::CreateVirtualClock(t, t), program.c_str()));
}

const char* const kKeys[][2] = {{"ORVANT", "TC"}, {"ORVANT", "TB"}, {"ORVANT", "EXTINTDB"},
                                {"ORLEX", "CDPATH"}, {"orvant", " tc "}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool attached = (AttachProgram(), true);
  (void)attached;
  FuzzFolderWrite("qx_orlex.cnf", data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = FuzzFolder() + "/qx_orlex.cnf";
  plat::ProfileRead status;
  plat::ProfileTable* table = plat::LoadProfileTable(path.c_str(), &status);
  if ((status == plat::ProfileRead::Loaded) != (size <= plat::kProfileFileLimit)) std::abort();
  char a[300], b[300];
  // The table against the line-by-line reader, on the keys used and on one named by the input.
  std::string section = size > 2 ? text.substr(1, data[0] % 8) : "ORVANT";
  std::string key = size > 10 ? text.substr(9, data[1] % 8) : "TC";
  for (const auto& k : kKeys) {
    if (status != plat::ProfileRead::Loaded) break;
    uint32_t na = plat::TableString(table, k[0], k[1], "NULL", a, sizeof a);
    uint32_t nb = plat::profile::GetString(text, k[0], k[1], "NULL", b, sizeof b);
    if (na != nb || std::memcmp(a, b, na) != 0) std::abort();
  }
  if (status == plat::ProfileRead::Loaded && section.find('\0') == std::string::npos &&
      key.find('\0') == std::string::npos) {
    uint32_t na = plat::TableString(table, section.c_str(), key.c_str(), "d", a, 17);
    uint32_t nb = plat::profile::GetString(text, section.c_str(), key.c_str(), "d", b, 17);
    if (na != nb || std::memcmp(a, b, na) != 0) std::abort();
  }
  plat::FreeProfileTable(table);

  char cdpath_before[300] = "", cdpath_after[300] = "";
  const int had = ReadSettingText("ORLEX", "CDPATH", cdpath_before, sizeof cdpath_before);
  uint32_t tc = 0, tb = 0;
  if (size >= 8) {
    std::memcpy(&tc, data + size - 8, 4);
    std::memcpy(&tb, data + size - 4, 4);
  }
  const SettingValue colours[] = {{"TC", tc}, {"TB", tb}};
  WriteSettings("ORVANT", colours, 2);
  if (size > plat::kProfileFileLimit) return 0;  // never written over
  int32_t got_tc = 0, got_tb = 0;
  if (ReadSetting("ORVANT", "TC", &got_tc) != 1 || ReadSetting("ORVANT", "TB", &got_tb) != 1) std::abort();
  if (got_tc != SettingTextToInt(std::to_string(tc).c_str()) ||
      got_tb != SettingTextToInt(std::to_string(tb).c_str()))
    std::abort();
  if (ReadSettingText("ORLEX", "CDPATH", cdpath_after, sizeof cdpath_after) != had ||
      std::strcmp(cdpath_before, cdpath_after) != 0)
    std::abort();
  return 0;
}

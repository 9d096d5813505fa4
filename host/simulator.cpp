#include "simulator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "civil_time.h"
#include "elements.h"
#include "fpu_mode.h"
#include "panel_table.h"
#include "platform/virtual_clock.h"
#include "variables.h"

namespace host {
namespace {

plat::VirtualClock* g_clock = nullptr;
const PlatformHostHooks* g_hooks = nullptr;  // made at the first load, with the root's path

// 2004-07-29T12:00:00 UTC: where both clocks start unless the script sets them.
constexpr int64_t kDefaultEpochMs = 1091102400000LL;

plat::DateTime ToDateTime(int64_t epoch_ms) {
  CivilTime c = CivilFromEpochMs(epoch_ms);
  return plat::DateTime{c.year,   c.month,  c.day,    c.day_of_week,
                        c.hour,   c.minute, c.second, c.millisecond};
}

void Service(InstalledGauge* g, SINT32 service, UINT32 extra = 0) {
  ModuleCallPrecision precision;
  if (g->header->gauge_callback != nullptr) g->header->gauge_callback(g->header, service, extra);
}

// The extra data the simulator passes with pre-install (the module that holds the gauge's
// resources) and connect-to-window (the panel window): a 32-bit value in the 32-bit simulator,
// here the handle's low 32 bits and the window number.
UINT32 ResourceModuleWord(const InstalledGauge* g) {
  return static_cast<UINT32>(reinterpret_cast<uintptr_t>(g->module->handle));
}

// One simulator frame at the clock's current time. Flying moves the aircraft by one frame.
// Each gauge in turn: update, generate and draw between their pre- and post-services; then
// the device-context pictures whose repaint the modules asked for are taken onto the panel.
void Frame(bool fly) {
  if (fly) FlyStep(&Sim().aircraft, kFrameMs);
  ModuleCallPrecision precision;
  for (auto& g : Sim().gauges) {
    Service(g.get(), PANEL_SERVICE_PRE_UPDATE);
    if (g->header->update_routine != nullptr) g->header->update_routine();
    Service(g.get(), PANEL_SERVICE_POST_UPDATE);
  }
  for (auto& g : Sim().gauges) {
    if (!WindowVisible(g->window)) continue;
    Service(g.get(), PANEL_SERVICE_PRE_GENERATE);
    if (g->header->generate_routine != nullptr) g->header->generate_routine(0);
    Service(g.get(), PANEL_SERVICE_POST_GENERATE);
    Service(g.get(), PANEL_SERVICE_PRE_DRAW);
    if (g->header->draw_routine != nullptr) g->header->draw_routine();
    Service(g.get(), PANEL_SERVICE_POST_DRAW);
    TakeRedrawnSurfaces(g.get());
  }
}

void AdvanceClock(uint64_t t) {
  plat::AdvanceTo(g_clock, t);
  Sim().now_ms = t;
}

// The natural size of a gauge: its head element's bitmap.
void NaturalSize(plat::Module* m, GAUGEHDR* h, int* w, int* ht) {
  *w = *ht = 0;
  if (h->elements_list == nullptr || h->elements_list[0] == nullptr) return;
  const ELEMENT_HEADER* head = h->elements_list[0];
  plat::Bitmap b{};
  if (plat::LoadModuleBitmap(m, static_cast<int>(head->resource_id), &b)) {
    *w = b.width;
    *ht = b.height;
    plat::FreeBitmap(&b);
  }
}

}  // namespace

void StartSimulator() {
  StopSimulator();
  Sim() = SimState{};
  ClearVariables();
  Sim().aircraft.utc_epoch_ms = kDefaultEpochMs;
  plat::DateTime start = ToDateTime(kDefaultEpochMs);
  g_clock = plat::CreateVirtualClock(start, start);
  g_hooks = nullptr;
  Sim().running = g_clock != nullptr;
}

void StopSimulator() {
  if (!Sim().running) return;
  // Gauges first (pre-kill, kill routine), newest first.
  for (auto it = Sim().gauges.rbegin(); it != Sim().gauges.rend(); ++it) {
    InstalledGauge* g = it->get();
    Service(g, PANEL_SERVICE_DISCONNECT);
    Service(g, PANEL_SERVICE_PRE_KILL);
    if (g->header->kill_routine != nullptr) {
      ModuleCallPrecision precision;
      g->header->kill_routine();
    }
    Service(g, PANEL_SERVICE_POST_KILL);
    ReleaseGaugeElements(g);
    plat::Settle(g_clock);
  }
  Sim().gauges.clear();
  // Module shutdown joins the module's threads; the clock runs on while they finish.
  for (auto it = Sim().modules.rbegin(); it != Sim().modules.rend(); ++it) {
    LoadedModule* m = it->get();
    if (m->initialised && m->linkage->module_deinit != nullptr) {
      ModuleCallPrecision precision;
      m->linkage->module_deinit();
    }
    m->initialised = false;
    plat::Settle(g_clock);
  }
  // Only once no module thread is left does a module leave memory.
  for (auto it = Sim().modules.rbegin(); it != Sim().modules.rend(); ++it)
    plat::UnloadModule((*it)->handle);
  Sim().modules.clear();
  plat::DestroyVirtualClock(g_clock);
  g_clock = nullptr;
  g_hooks = nullptr;
  ClearVariables();
  Sim().running = false;
}

bool SetRoot(const std::string& dir) {
  if (!Sim().modules.empty()) return false;
  std::string path = dir;
  for (char& c : path)
    if (c == '/') c = '\\';
#ifdef _WIN32
  // A Unix absolute path names the same folder through wine's Z: drive.
  if (!path.empty() && path[0] == '\\' && (path.size() < 2 || path[1] != '\\')) path = "Z:" + path;
#endif
  while (path.size() > 1 && path.back() == '\\') path.pop_back();
  Sim().program_path = path + "\\FS9.EXE";
  return true;
}

LoadedModule* LoadGaugeModule(const std::string& path, std::string* error) {
  plat::Module* handle = plat::LoadModule(path.c_str());
  if (handle == nullptr) {
    *error = "cannot load module " + path;
    return nullptr;
  }
  auto* linkage = static_cast<GAUGESLINKAGE*>(plat::ModuleSymbol(handle, "Linkage"));
  auto* imports = static_cast<IMPORT_ENTRY*>(plat::ModuleSymbol(handle, "ImportTable"));
  if (linkage == nullptr || imports == nullptr) {
    plat::UnloadModule(handle);
    *error = "not a gauge module (no Linkage or ImportTable): " + path;
    return nullptr;
  }
  for (auto& m : Sim().modules) {
    if (m->linkage == linkage) {  // the same file again: the system handed back the same module
      plat::UnloadModule(handle);
      *error = "module already loaded: " + path;
      return nullptr;
    }
  }
  auto m = std::make_unique<LoadedModule>();
  m->path = path;
  m->handle = handle;
  m->linkage = linkage;
  m->probe_state =
      reinterpret_cast<GAUGE_PROBE_STATE>(plat::ModuleSymbol(handle, GAUGE_PROBE_STATE_SYMBOL));
  m->probe_screen =
      reinterpret_cast<GAUGE_PROBE_SCREEN>(plat::ModuleSymbol(handle, GAUGE_PROBE_SCREEN_SYMBOL));
  // The host's clock first, before the module can start a thread.
  if (g_hooks == nullptr)
    g_hooks = plat::VirtualClockHooks(
        g_clock, Sim().program_path.empty() ? nullptr : Sim().program_path.c_str());
  if (auto attach = reinterpret_cast<PLATFORM_ATTACH_HOST>(
          plat::ModuleSymbol(handle, PLATFORM_ATTACH_HOST_SYMBOL)))
    attach(g_hooks);
  // The tables the simulator lends: panels and the menu host; every other id stays null.
  for (int i = 0; i < 64 && !(imports[i].fn_id == 0 && imports[i].fn_ptr == nullptr); ++i) {
    if (imports[i].fn_id == IMPORT_ID_PANELS)
      imports[i].fn_ptr = PanelTable();
    else if (imports[i].fn_id == IMPORT_ID_HOST_MENU)
      imports[i].fn_ptr = HostMenuTable();
    else
      imports[i].fn_ptr = nullptr;
  }
  LoadedModule* out = m.get();
  Sim().modules.push_back(std::move(m));
  if (linkage->module_init != nullptr) {
    ModuleCallPrecision precision;
    linkage->module_init();
  }
  out->initialised = true;
  plat::Settle(g_clock);
  return out;
}

InstalledGauge* FindGauge(const std::string& name) {
  for (auto& g : Sim().gauges)
    if (g->name == name) return g.get();
  return nullptr;
}

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The module's file name without folder and extension, as panel.cfg names it before the '!'.
std::string FileStem(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The gauge header for a panel.cfg gauge entry: "file!name" looks in the module of that file
// name only (letter case aside); a bare name must be exported by exactly one loaded module.
// nullptr with a message when there is none, or when a bare name is found in two modules.
GAUGEHDR* FindGaugeHeader(const std::string& reference, LoadedModule** owner, std::string* error) {
  const size_t bang = reference.find('!');
  const std::string file = bang == std::string::npos ? "" : reference.substr(0, bang);
  const std::string name = bang == std::string::npos ? reference : reference.substr(bang + 1);
  GAUGEHDR* found = nullptr;
  for (auto& m : Sim().modules) {
    if (bang != std::string::npos && !SameNoCase(FileStem(m->path), file)) continue;
    for (int i = 0; i < 4; ++i) {
      GAUGEHDR* h = m->linkage->gauge_headers[i];
      if (h == nullptr) break;
      if (h->gauge_name == nullptr || name != h->gauge_name) continue;
      if (found != nullptr) {
        if (error) *error = "gauge " + name + " is exported by " + (*owner)->path + " and " + m->path +
                            ": name it as file!name";
        return nullptr;
      }
      found = h;
      *owner = m.get();
    }
  }
  if (found == nullptr && error) *error = "no loaded module has a gauge named " + reference;
  return found;
}

}  // namespace

bool GaugeDesignSize(const std::string& name, int* width, int* height) {
  LoadedModule* owner = nullptr;
  GAUGEHDR* header = FindGaugeHeader(name, &owner, nullptr);
  if (header == nullptr) return false;
  NaturalSize(owner->handle, header, width, height);
  return *width > 0 && *height > 0;
}

bool WindowVisible(UINT32 window) {
  const auto& hidden = Sim().hidden_windows;
  return std::find(hidden.begin(), hidden.end(), window) == hidden.end();
}

InstalledGauge* InstallGauge(const std::string& reference, int width, int height, std::string* error,
                             UINT32 window) {
  // Scripts then refer to the gauge by its name alone.
  const std::string name = reference.substr(reference.find('!') + 1);
  if (FindGauge(name) != nullptr) {
    *error = "gauge already installed: " + name;
    return nullptr;
  }
  LoadedModule* owner = nullptr;
  GAUGEHDR* header = FindGaugeHeader(reference, &owner, error);
  if (header == nullptr) return nullptr;
  auto g = std::make_unique<InstalledGauge>();
  g->name = name;
  g->window = window;
  g->header = header;
  g->module = owner;
  NaturalSize(owner->handle, header, &g->natural_width, &g->natural_height);
  g->width = width > 0 ? width : g->natural_width;
  g->height = height > 0 ? height : g->natural_height;
  if (g->natural_width > 0 && g->natural_height > 0) {
    g->scale_x = static_cast<double>(g->width) / g->natural_width;
    g->scale_y = static_cast<double>(g->height) / g->natural_height;
  }
  InstalledGauge* out = g.get();
  Sim().gauges.push_back(std::move(g));
  {
    ModuleCallPrecision precision;
    Service(out, PANEL_SERVICE_PRE_QUERY);
    if (header->query_routine != nullptr) header->query_routine();
    Service(out, PANEL_SERVICE_POST_QUERY);
    Service(out, PANEL_SERVICE_PRE_INSTALL, ResourceModuleWord(out));
    if (header->install_routine != nullptr) header->install_routine(out);
    Service(out, PANEL_SERVICE_POST_INSTALL);
    Service(out, PANEL_SERVICE_PRE_INITIALIZE);
    if (header->initialize_routine != nullptr) header->initialize_routine();
    Service(out, PANEL_SERVICE_POST_INITIALIZE);
    Service(out, PANEL_SERVICE_CONNECT_TO_WINDOW, out->window);
  }
  plat::Settle(g_clock);
  return out;
}

void PassTime(uint64_t ms, bool fly) {
  uint64_t target = Sim().now_ms + ms;
  for (;;) {
    uint64_t next = (Sim().now_ms / kFrameMs + 1) * kFrameMs;
    if (next > target) break;
    AdvanceClock(next);
    Frame(fly);
  }
  AdvanceClock(target);
}

void SettleModules() {
  if (g_clock != nullptr) plat::Settle(g_clock);
}

void SetComputerClock(int64_t epoch_ms) {
  plat::DateTime t = ToDateTime(epoch_ms);
  plat::SetLocalClock(g_clock, t);
  plat::SetUtcClock(g_clock, t);
}

bool RunMenuCommand(uint32_t item_id) {
  bool found = false;
  for (const MenuItem& m : Sim().menu_items) found = found || m.item_id == item_id;
  if (!found) return false;
  // A copy: a callback may add or remove callbacks.
  std::vector<MenuCallbackRecord> cbs = Sim().menu_callbacks;
  {
    ModuleCallPrecision precision;
    for (const MenuCallbackRecord& r : cbs) r.callback(item_id, r.context, 0);
  }
  plat::Settle(g_clock);
  return true;
}

LoadedModule* ProbeModule(bool screen) {
  for (auto& m : Sim().modules)
    if (screen ? m->probe_screen != nullptr : m->probe_state != nullptr) return m.get();
  return nullptr;
}

}  // namespace host

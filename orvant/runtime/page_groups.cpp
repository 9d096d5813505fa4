#include "runtime/page_groups.h"

#include <iterator>

// The navigator's pages, one line each, in outer-knob order: left window MOD, FPL, NAV, CAL, SET,
// OTH (the six the left outer knob cycles through), then Direct-To and MSG; right window ACT,
// D/T, NAV, APT, VOR, NDB, INT, SUP. Each page file exports the PageGroup named here; adding a
// page is that file and one line in one of these lists.
#define ORV_LEFT_PAGES(PAGE)  \
  PAGE(kModPageGroup)         \
  PAGE(kFplPageGroup)         \
  PAGE(kNavLeftPageGroup)     \
  PAGE(kCalPageGroup)         \
  PAGE(kSetPageGroup)         \
  PAGE(kOthPageGroup)         \
  PAGE(kDirectToPageGroup)    \
  PAGE(kMsgPageGroup)

#define ORV_RIGHT_PAGES(PAGE) \
  PAGE(kActPageGroup)         \
  PAGE(kDtPageGroup)          \
  PAGE(kNavRightPageGroup)    \
  PAGE(kAptPageGroup)         \
  PAGE(kVorPageGroup)         \
  PAGE(kNdbPageGroup)         \
  PAGE(kIntPageGroup)         \
  PAGE(kSupPageGroup)

#define ORV_DECLARE_PAGE(name) extern const PageGroup name;
ORV_LEFT_PAGES(ORV_DECLARE_PAGE)
ORV_RIGHT_PAGES(ORV_DECLARE_PAGE)

PageGroup g_left_groups[kGroupsPerWindow];
PageGroup g_right_groups[kGroupsPerWindow];

namespace {

#define ORV_PAGE_ENTRY(name) &name,
const PageGroup* const kLeftDefault[] = {ORV_LEFT_PAGES(ORV_PAGE_ENTRY)};
const PageGroup* const kRightDefault[] = {ORV_RIGHT_PAGES(ORV_PAGE_ENTRY)};
static_assert(std::size(kLeftDefault) == kGroupsPerWindow, "one left page per group");
static_assert(std::size(kRightDefault) == kGroupsPerWindow, "one right page per group");

// The tables start out holding the real pages without anyone having to call ResetPageGroups.
struct TableInit {
  TableInit() { ResetPageGroups(); }
} g_table_init;

int IndexIn(const PageGroup* table, int32_t type) {
  for (int i = 0; i < kGroupsPerWindow; ++i) {
    if (table[i].type == type) return i;
  }
  return -1;
}

int SendIn(const PageGroup* table, int32_t type, int code) {
  int i = IndexIn(table, type);
  if (i < 0 || table[i].handler == nullptr) return 0;
  return table[i].handler(code);
}

bool AcceptsIn(const PageGroup* table, int32_t type, int code) {
  int i = IndexIn(table, type);
  if (i < 0 || table[i].handler == nullptr || table[i].mask == nullptr) return false;
  return (static_cast<uint32_t>(code) & *table[i].mask) != 0;
}

}  // namespace

void ResetPageGroups() {
  for (int i = 0; i < kGroupsPerWindow; ++i) {
    g_left_groups[i] = *kLeftDefault[i];
    g_right_groups[i] = *kRightDefault[i];
  }
}

void NotifyPages(PageNotice notice) {
  const int code = notice == kNoticePowerOn ? kEventInitialise : kEventPowerOff;
  for (const PageGroup* table : {g_left_groups, g_right_groups}) {
    for (int i = 0; i < kGroupsPerWindow; ++i) {
      if ((table[i].notices & notice) != 0 && table[i].handler != nullptr) table[i].handler(code);
    }
  }
}

int LeftGroupIndex(int32_t type) { return IndexIn(g_left_groups, type); }
int RightGroupIndex(int32_t type) { return IndexIn(g_right_groups, type); }
int SendToLeft(int32_t type, int code) { return SendIn(g_left_groups, type, code); }
int SendToRight(int32_t type, int code) { return SendIn(g_right_groups, type, code); }
bool LeftAccepts(int32_t type, int code) { return AcceptsIn(g_left_groups, type, code); }
bool RightAccepts(int32_t type, int code) { return AcceptsIn(g_right_groups, type, code); }

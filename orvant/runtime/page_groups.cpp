/*
 * Holds the two windows' page-group tables and routes codes to pages by group type. Every lookup
 * scans a table from its start for the first entry whose type matches, and sending, mask tests and
 * the cursor check all work from that index. A missing type or a null function gives 0 or false,
 * and no call is made. The tables are plain copies that a caller may overwrite, and
 * ResetPageGroups copies the navigator's pages back in.
 */
#include "runtime/page_groups.h"

#include <initializer_list>

PageGroup g_left_groups[kGroupsPerWindow];
PageGroup g_right_groups[kGroupsPerWindow];

namespace {

// The tables start out holding the real pages without anyone having to call ResetPageGroups.
struct TableInit {
  // Runs during static initialisation of this file, so the tables hold copies of the navigator's
  // pages without an explicit reset.
  TableInit() { ResetPageGroups(); }
} g_table_init;

// The first match wins: if two entries shared a type, the later one could never be found.
int IndexIn(const PageGroup* table, int32_t type) {
  for (int i = 0; i < kGroupsPerWindow; ++i) {
    if (table[i].type == type) return i;
  }
  return -1;
}

int SendIn(const PageGroup* table, int32_t type, int code) {
  int i = IndexIn(table, type);
  // A missing type or a null handler answers 0, which a caller cannot tell apart from a page that
  // itself returned 0.
  if (i < 0 || table[i].handler == nullptr) return 0;
  return table[i].handler(code);
}

bool AcceptsIn(const PageGroup* table, int32_t type, int code) {
  int i = IndexIn(table, type);
  if (i < 0 || table[i].handler == nullptr || table[i].mask == nullptr) return false;
  // The code is reinterpreted as unsigned before the AND. For example, code 0x14 with mask 0x04 is
  // accepted, and code 0x10 with the same mask is not.
  return (static_cast<uint32_t>(code) & *table[i].mask) != 0;
}

}  // namespace

void ResetPageGroups() {
  const PageTable& pages = NavigatorPages();
  for (int i = 0; i < kGroupsPerWindow; ++i) {
    // Each entry is a copy of the pointed-to group, so later changes to these tables leave the
    // navigator's own page table untouched.
    g_left_groups[i] = *pages.left[i];
    g_right_groups[i] = *pages.right[i];
  }
}

void NotifyPages(PageNotice notice) {
  // Any notice other than kNoticePowerOn is sent as kEventPowerOff.
  const int code = notice == kNoticePowerOn ? kEventInitialise : kEventPowerOff;
  for (const PageGroup* table : {g_left_groups, g_right_groups}) {
    for (int i = 0; i < kGroupsPerWindow; ++i) {
      // The notices field is a bit set tested against this notice, and handler results are
      // ignored.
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

bool RightCoversCursor(int32_t type) {
  int i = IndexIn(g_right_groups, type);
  // Short-circuiting means covers_cursor is called only when the entry exists and its pointer is
  // non-null.
  return i >= 0 && g_right_groups[i].covers_cursor != nullptr && g_right_groups[i].covers_cursor();
}

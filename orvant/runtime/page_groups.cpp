#include "runtime/page_groups.h"

#include "builder/set_pages.h"
#include "guidance/direct_to_page.h"
#include "guidance/dt_pages.h"
#include "guidance/fpl_pages.h"
#include "guidance/mod_pages.h"
#include "guidance/nav_pages.h"
#include "pages/act_page.h"
#include "pages/apt_pages.h"
#include "pages/cal_page.h"
#include "pages/navaid_pages.h"
#include "pages/oth_page.h"
#include "pages/sup_page.h"
#include "runtime/msg_page.h"

PageGroup g_left_groups[kGroupsPerWindow];
PageGroup g_right_groups[kGroupsPerWindow];

namespace {

const PageGroup kLeftDefault[kGroupsPerWindow] = {
    {kLeftMod, ModPageHandler, &g_mod_page_mask},
    {kLeftFpl, FplPageHandler, &g_fpl_page_mask},
    {kLeftNav, NavPageLeft, &g_nav_left_mask},
    {kLeftCal, CalPageHandler, &g_cal_page_mask},
    {kLeftSet, SetPageHandler, &g_set_page_mask},
    {kLeftOth, OthPageHandler, &g_oth_page_mask},
    {kLeftDirectTo, DirectToPageHandler, &g_direct_to_mask},
    {kLeftMsg, MsgPageHandler, &g_msg_page_mask},
};

const PageGroup kRightDefault[kGroupsPerWindow] = {
    {kRightAct, ActPageHandler, &g_act_page_mask},
    {kRightDt, DtPageHandler, &g_dt_page_mask},
    {kRightNav, NavPageRight, &g_nav_right_mask},
    {kRightApt, AptPageHandler, &g_apt_page_mask},
    {kRightVor, VorPageHandler, &g_vor_page_mask},
    {kRightNdb, NdbPageHandler, &g_ndb_page_mask},
    {kRightInt, IntPageHandler, &g_int_page_mask},
    {kRightSup, SupPageHandler, &g_sup_page_mask},
};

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
    g_left_groups[i] = kLeftDefault[i];
    g_right_groups[i] = kRightDefault[i];
  }
}

int LeftGroupIndex(int32_t type) { return IndexIn(g_left_groups, type); }
int RightGroupIndex(int32_t type) { return IndexIn(g_right_groups, type); }
int SendToLeft(int32_t type, int code) { return SendIn(g_left_groups, type, code); }
int SendToRight(int32_t type, int code) { return SendIn(g_right_groups, type, code); }
bool LeftAccepts(int32_t type, int code) { return AcceptsIn(g_left_groups, type, code); }
bool RightAccepts(int32_t type, int code) { return AcceptsIn(g_right_groups, type, code); }

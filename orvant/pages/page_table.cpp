// The navigator's pages as the runtime reaches them: both windows' groups in outer-knob order,
// one line per page, and the screens and hooks around them. Each page file exports the PageGroup
// named here; adding a page is that file and one line in one of these lists.
#include "core/page_contract.h"
#include "pages/auxiliary/cal_page.h"
#include "pages/auxiliary/msg_page.h"
#include "pages/auxiliary/oth_page.h"
#include "pages/database_listeners.h"
#include "pages/nav/dt_pages.h"
#include "pages/nav/mod_pages.h"
#include "pages/nav/nav_pages.h"
#include "pages/plans/act_page.h"
#include "pages/plans/direct_to_page.h"
#include "pages/plans/fpl_pages.h"
#include "pages/setup/database_screens.h"
#include "pages/setup/self_test_page.h"
#include "pages/setup/set_pages.h"
#include "pages/waypoints/apt_pages.h"
#include "pages/waypoints/navaid_pages.h"
#include "pages/waypoints/sup_page.h"

namespace {

// The APT page takes no power-on reset (it starts at the first database load), but it holds
// airport records: it hears of every load and every release of the database.
void PowerOn() { AddDatabaseListener(kListenAptPage, AptPageHandler); }

constinit const PageTable kNavigatorPages = {
    // Left: the six the left outer knob cycles through, then Direct-To and MSG.
    .left = {&kModPageGroup, &kFplPageGroup, &kNavLeftPageGroup, &kCalPageGroup, &kSetPageGroup,
             &kOthPageGroup, &kDirectToPageGroup, &kMsgPageGroup},
    .right = {&kActPageGroup, &kDtPageGroup, &kNavRightPageGroup, &kAptPageGroup, &kVorPageGroup,
              &kNdbPageGroup, &kIntPageGroup, &kSupPageGroup},
    .show_warm_up = ShowWarmUpScreen,
    .show_self_test = ShowSelfTestScreen,
    .self_test = SelfTestHandler,
    .database_update = DatabaseStateHandler,
    .power_on = PowerOn,
    .combined_layout = NavMapCursorsOff,
    .split_layout = NavMapRangeReset,
    .runway_diagram_shown = AptRunwayDiagramShown,
    .set_clears_status_centre = SetPageWantsClearCentre,
    .plan_replaced = EndFpl0Edit,
};

}  // namespace

const PageTable& NavigatorPages() { return kNavigatorPages; }

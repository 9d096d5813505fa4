/*
 * Registers the ACT page group on the right window; its handler answers 0 and nothing is ever
 * chosen.
 */
#include "pages/act_page.h"

uint32_t g_act_page_mask = kRightInnerKnob;

constinit const PageGroup kActPageGroup = {kRightAct, ActPageHandler, &g_act_page_mask};

int ActPageHandler(int) { return 0; }
const Waypoint* ActPageChosen(int32_t*) { return nullptr; }

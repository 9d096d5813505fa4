// The SUP page and user waypoint creation (right window). Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

#include "navdb/records.h"

int SupPageHandler(int code);
// Accepted-codes mask: idle right CRSR and PULL SCAN; with the cursor on also both right knobs,
// ENT and CLR.
extern uint32_t g_sup_page_mask;
// The supplemental or user waypoint shown (nullptr: none, or while a creation is in progress).
const PointRecord* SupPageCurrent();

// The reference's page is shown over the form: the cursor and its "CRSR" mark are covered and
// the outer knob, still the page's, does nothing until ENT or CLR.
bool SupPreviewShown();

// The busy query given to the handler: it answers 1 while the cursor is in the creation rows.
constexpr int kSupBusyQuery = 0x8880000;

// What a hand-off of an ident for creation answers.
enum SupStartAnswer : int32_t {
  kSupStartDone = 0,
  kSupStartScanOn = -1,  // PULL SCAN is on
  kSupStartBusy = -2,    // a creation is already in progress
};
// A left page (kLeftFpl or kLeftDirectTo) hands an ident that matches nothing to the SUP page:
// the CREATE NEW page comes up with the ident and the cursor on "USER POS?". Only that page, and
// only while it is still on view, is told of the creation (kEventUserWaypointCreated).
SupStartAnswer SupStartCreation(const char* ident, LeftGroup opener);

// A user waypoint is being deleted: when it is the current one, current becomes the first SUP
// user waypoint left (or none).
struct Waypoint;
void SupPageDropUser(const Waypoint* w);

// The SUP page's group entry (right window); it takes the power-on reset and the power-off notice.
extern const PageGroup kSupPageGroup;

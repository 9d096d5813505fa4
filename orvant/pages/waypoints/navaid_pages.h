// The NDB, VOR and INT waypoint pages (right window). Worker thread.
#pragma once

#include <cstdint>

#include "core/page_contract.h"

#include "navdb/records.h"

int NdbPageHandler(int code);
int VorPageHandler(int code);
int IntPageHandler(int code);

// Accepted-codes masks: idle right CRSR and PULL SCAN; browsing adds the right inner knob; entry
// adds the right outer knob.
extern uint32_t g_ndb_page_mask;
extern uint32_t g_vor_page_mask;
extern uint32_t g_int_page_mask;

// The waypoint each page shows (nullptr: none, the CREATE NEW page).
const NdbRecord* NdbPageCurrent();
const VorRecord* VorPageCurrent();
const PointRecord* IntPageCurrent();

// Draw a waypoint (nullptr: the CREATE NEW page) with the 5-character label at row 6,
// column 18. No publish.
void NdbPageDraw(const NdbRecord* ndb, const char* label);
void VorPageDraw(const VorRecord* vor, const char* label);
void IntPageDraw(const PointRecord* point, const char* label);
// The nearest forms of position 0..8 (NR 1..9); nullptr: the empty nearest form. No publish.
void NdbPageDrawNearest(const NdbRecord* ndb, int position, const char* label);
void VorPageDrawNearest(const VorRecord* vor, int position, const char* label);

// The group entries (right window); each takes the power-on reset.
extern const PageGroup kNdbPageGroup;
extern const PageGroup kVorPageGroup;
extern const PageGroup kIntPageGroup;

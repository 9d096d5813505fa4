/*
 * The NDB, VOR and INT page groups of the right window: each handler returns 0 for any code, each
 * current-record query returns null and each draw function draws nothing; the three masks take
 * PULL SCAN and the right CRSR key, and each group entry takes the power-on notice.
 */
#include "pages/navaid_pages.h"

int NdbPageHandler(int code) { return 0; }
int VorPageHandler(int code) { return 0; }
int IntPageHandler(int code) { return 0; }

// The same two keys for all three pages.
uint32_t g_ndb_page_mask = kKeyPullScan | kKeyRightCursor;
uint32_t g_vor_page_mask = kKeyPullScan | kKeyRightCursor;
uint32_t g_int_page_mask = kKeyPullScan | kKeyRightCursor;

constinit const PageGroup kNdbPageGroup = {kRightNdb, NdbPageHandler, &g_ndb_page_mask, kNoticePowerOn};
constinit const PageGroup kVorPageGroup = {kRightVor, VorPageHandler, &g_vor_page_mask, kNoticePowerOn};
constinit const PageGroup kIntPageGroup = {kRightInt, IntPageHandler, &g_int_page_mask, kNoticePowerOn};

// The ACT page calls these for a shown NDB, VOR or intersection, so on that page such a record
// gets only its row 0 and label.
const NdbRecord* NdbPageCurrent() { return nullptr; }
const VorRecord* VorPageCurrent() { return nullptr; }
const PointRecord* IntPageCurrent() { return nullptr; }

void NdbPageDraw(const NdbRecord*, const char*) {}
void VorPageDraw(const VorRecord*, const char*) {}
void IntPageDraw(const PointRecord*, const char*) {}

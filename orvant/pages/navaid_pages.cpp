#include "pages/navaid_pages.h"

int NdbPageHandler(int code) { return 0; }
int VorPageHandler(int code) { return 0; }
int IntPageHandler(int code) { return 0; }

uint32_t g_ndb_page_mask = 0x4800;
uint32_t g_vor_page_mask = 0x4800;
uint32_t g_int_page_mask = 0x4800;

const NdbRecord* NdbPageCurrent() { return nullptr; }
const VorRecord* VorPageCurrent() { return nullptr; }
const PointRecord* IntPageCurrent() { return nullptr; }

void NdbPageDraw(const NdbRecord*, const char*) {}
void VorPageDraw(const VorRecord*, const char*) {}
void IntPageDraw(const PointRecord*, const char*) {}

// A right page's notice to a left page, through the page table.
#include "core/page_services.h"
#include "runtime/page_groups.h"

void SendToLeftPage(LeftGroup type, KeyEvent event) { SendToLeft(type, event); }

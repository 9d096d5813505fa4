#include "pages/sup_page.h"

int SupPageHandler(int code) { return 0; }

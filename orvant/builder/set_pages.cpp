#include "builder/set_pages.h"

int SetPageHandler(int code) { return 0; }

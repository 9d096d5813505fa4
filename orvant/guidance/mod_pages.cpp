#include "guidance/mod_pages.h"

int ModPageHandler(int code) { return 0; }

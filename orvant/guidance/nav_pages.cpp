#include "guidance/nav_pages.h"

int NavPageLeft(int code) { return 0; }
int NavPageRight(int code) { return 0; }

#include "pages/navaid_pages.h"

int NdbPageHandler(int code) { return 0; }
int VorPageHandler(int code) { return 0; }
int IntPageHandler(int code) { return 0; }

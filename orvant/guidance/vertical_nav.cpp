#include "guidance/vertical_nav.h"

void VerticalNavStep() {}

#include "guidance/vertical_nav.h"

void VerticalNavStep(const AircraftSnapshot&) {}

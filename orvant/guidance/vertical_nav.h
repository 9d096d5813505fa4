// Vertical navigation (NAV 4). Worker thread.
#pragma once

// Operating periodic step.
void VerticalNavStep();

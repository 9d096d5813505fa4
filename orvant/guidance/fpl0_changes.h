// What the flight plans tell the active route when FPL 0 changes (defined with the route, in
// active_route.cpp): the index of a Direct-To to a plan waypoint stays on its record.
#pragma once

void NoteFpl0Insert(int pos);
void NoteFpl0Delete(int pos);
void NoteFpl0Replaced();

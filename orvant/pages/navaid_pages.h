// The NDB, VOR and INT waypoint pages (right window). Worker thread.
#pragma once

int NdbPageHandler(int code);
int VorPageHandler(int code);
int IntPageHandler(int code);

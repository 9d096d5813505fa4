// The SUP page and user waypoint creation (right window). Worker thread.
#pragma once

int SupPageHandler(int code);

// The SET pages (left window). Worker thread.
#pragma once

int SetPageHandler(int code);

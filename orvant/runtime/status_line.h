// The status-line manager: the centre of the mode line (row 6, columns 5-17). Worker thread.
#pragma once

// code: 0 temporary text, 1/2 ENT prompt A on/off, 3/4 MSG pending on/off, 5/6 ENT prompt B
// on/off, -10 reset, -9 tick (expiry of the temporary text and of MSG pending).
void StatusLine(int code, const char* text);

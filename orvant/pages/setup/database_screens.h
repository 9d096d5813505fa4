// The database-state page (DeviceState 3, DatabaseUpdate): after the self-test is approved it
// finds the simulator's folder, checks the database files and either loads them at once or
// shows why it cannot — "DATABASE DOES NOT EXIST" (then builds them there and then, showing the
// progress line and "COMPLITED"), "  DATABASE IS EXPIRED  " or "DATABASE CRITICAL ERROR" — and
// waits for ENT, which continues to Operating with whatever files there are.
//
// Reads: the program path (the simulator's folder), the computer's local date, the database
// files. Writes: the back buffer and the published screen, the layout mode, DeviceState on ENT,
// the in-memory database (LoadDatabase), the page dispatcher (reset with kEventInitialise).
//
// Worker thread.
#pragma once

// What the check answers when the database screen stays up: the caller sets DatabaseUpdate.
constexpr int kDatabaseScreenShown = -1;

// kEventInitialise (sent by the self-test page on its approval): run the check; answers
// kDeviceOperating when the database is current and loaded, else kDatabaseScreenShown after
// showing the database screen (and, for missing files, after the whole build).
// ENT: reset the page dispatcher, set Operating, load the database; answers kDeviceOperating.
// Every other code is answered unchanged and does nothing.
int DatabaseStateHandler(int event);

// The simulator's folder (trailing backslash) found by the last check; the SET 0 rebuild uses it.
// Empty before the first check.
const char* DatabaseRoot();

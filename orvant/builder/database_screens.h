// The database-state page (DeviceState 3): checks the database files after the self-test is
// approved and shows why they cannot be used. Worker thread.
#pragma once

// -10: check the files; answers 4 (Operating) when they are current and loaded, else -1 (the
// caller sets DatabaseUpdate). 128 (ENT): go to Operating, answers 4. Other codes: answered
// unchanged, nothing done.
int DatabaseStateHandler(int event);

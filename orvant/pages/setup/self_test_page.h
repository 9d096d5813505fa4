// The power-up screens: the warm-up screen shown while the device warms up (DeviceState WarmUp)
// and the self-test page (DeviceState SelfTest) with its date and time entry fields.
// Worker thread.
//
// Self-test page: takes the right outer knob (8/16), the right inner knob (32/64) and ENT (128);
// answers kEventInitialise. ENT on the approval field runs the database check and sets the next
// DeviceState. The entry fields answer kEventInitialise (start an entry) and kEventEntryComplete
// (is it complete: 1/0).
#pragma once

// Power check, when the device is switched on: the fixed warm-up screen, published.
void ShowWarmUpScreen();
// End of the warm-up: composes the self-test page and initialises its handler (no publish).
void ShowSelfTestScreen();
// The SelfTest handler of the event loop.
int SelfTestHandler(int code);
int DateEntry(int code);
int TimeEntry(int code);

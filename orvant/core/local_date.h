// The computer's local date as the power-up screens show it. Worker thread.
#pragma once

// Today's date of the computer's local clock as "DD MON YY", e.g. "05 MAR 07". The text is a
// module-level buffer that the next call overwrites.
const char* TodayText();

// The page dispatcher: the Operating-state handler that routes control codes to the pages of the
// left and right windows and runs their periodic tick. Worker thread unless said.
#pragma once

// Control codes and the pseudo-events -10 (entering Operating) and -9 (tick).
int Dispatch(int code);

// PULL SCAN state, 0 or 1. Read without a lock by the simulator's thread (the knob icon).
int PullScanState();

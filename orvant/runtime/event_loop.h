// The navigator's worker thread: takes KeyEvent codes from the queue, hands them to the handler
// of the current DeviceState, runs the periodic step (every 500 ms at least) and the power check.
//
// Everything in this file runs on the worker thread except StartWorker / StopWorker (simulator's
// thread, module initialisation and shutdown).
#pragma once

#include <cstdint>

constexpr uint32_t kWorkerWaitMs = 500;   // the device's tick when no code arrives
constexpr uint32_t kWarmUpMs = 5000;      // WarmUp lasts this long after its first step

// Module initialisation, last (after the heap, screen, queue and locks exist): clears the stop
// flag and starts the worker. False when the
// thread cannot be started.
bool StartWorker();
// Module shutdown: sets the stop flag and waits without time-out for the worker to end.
void StopWorker();

// The worker's body, exposed for the module and the tests.
uint32_t WorkerMain(void* unused);

// Acts on one code taken from the queue (power, brightness, control codes, anything else).
void HandleKeyEvent(int32_t code);
// Takes the latest aircraft snapshot for this step (TakeStepAircraft, runtime/step_aircraft.h),
// then runs the periodic step of the current DeviceState, ending with the power check where due.
void PeriodicStep();
// The second half of PeriodicStep: the step with the snapshot already taken (after a control
// code, whose page saw the same snapshot).
void RunPeriodicStep();
// Off <-> WarmUp from the power rule and the switch; power-off from every other state.
void PowerCheck();
// The power-off sequence: blank screen, Off, layout 0, database released, active leg cleared,
// the pages that ask for it told (kEventPowerOff: the Direct-To page).
void PowerOff();

// Import of the simulator's GPS flight plan ("FS2002 GPS DATA") into FPL 0.
//
// The menu command (runtime, plan_hand_over.h) runs on the simulator's thread: it takes the
// flight-plan import lock and has FillImportBuffer read the block and match each waypoint
// against the database (under the database lock, after checking again that the device is
// operating); the dispatcher's tick applies the buffer on the worker (ApplySimPlanImport, the
// lock held).
//
// The block holds the waypoint array as a 32-bit address of the simulator's process. The 32-bit
// module reads it as the pointer it is. A 64-bit build runs only in the simulator stand-in, which
// places the array below 4 GB (docs/host.md), so the field is the array's whole address there;
// a resolver installed with SetSimAddressResolver maps addresses instead (the tests use one).
// A pointer is never cut down to 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "guidance/aircraft_fix.h"
#include "guidance/flight_plan.h"

constexpr int kImportCapacity = 30;
constexpr const char* kGpsDataName = "FS2002 GPS DATA";

struct ImportBuffer {
  FlightPlanEntry entries[kImportCapacity];
  int32_t count;
};

// Maps a 32-bit address of the simulator's block to readable memory of `bytes` bytes, or
// nullptr. Used only where pointers are wider than 32 bits (nullptr: the default mapping).
using SimAddressResolver = const uint8_t* (*)(uint32_t address, uint32_t bytes);
void SetSimAddressResolver(SimAddressResolver fn);
// The readable memory behind a 32-bit address (see the top of this file).
const uint8_t* SimAddress32(uint32_t address, uint32_t bytes);

// Simulator's thread, the import lock held by the caller: fills the import buffer from a block
// (nullptr: nothing) when a plan is loaded, the word at 72 is zero, it has two or more waypoints
// and two or more are found. Takes the database lock itself. Returns the number of waypoints put
// in the buffer; 0 when the buffer was left as it was and nothing is to be handed over.
int32_t FillImportBuffer(const uint8_t* block);

// Worker, import lock held, the FPL page's edit of FPL 0 ended (EndFpl0Edit): end a Direct-To
// to a plan waypoint, FPL 0 := the import buffer, store FPL 0, re-evaluate the route.
// False when fpls.dat could not be written (FPL 0 is then what the file holds).
bool ApplySimPlanImportFor(const AircraftFix& a);
bool ApplySimPlanImport(const AircraftSnapshot& a);

// The buffer as last filled (tests and the dispatcher's hand-over only).
const ImportBuffer& PendingImport();

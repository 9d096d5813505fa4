// The "Orvant" gauge: its header (element list, mouse table, gauge callback) as the module's
// Linkage lists it. All its routines run on the simulator's thread.
#pragma once

#include "gauge_interface.h"

// Bitmap resources of the gauge.
enum : ID {
  kFaceBitmap = 9728,          // panel face, 441 x 142
  kScreenBitmap = 9729,        // character screen element, 199 x 93
  kPullScanInBitmap = 9984,    // PULL SCAN knob pushed in, 100 x 60
  kPullScanOutBitmap = 9985    // PULL SCAN knob pulled out
};

extern GAUGEHDR g_orvant_gauge;

// Capture of all controls by one left-window page (FPL, SET, OTH or Direct-To) while it shows a
// question or a confirmation over the whole screen. While captured, the dispatcher hands every
// code to that page, and the renderer draws no right-window overlay.
//
// The calls (CaptureControls, ReleaseControls, ControlsCaptured, CapturingPage) are page
// services. Written on the worker thread; ControlsCaptured is also read by the simulator's
// thread without a lock (one word).
#pragma once

#include "core/page_services.h"

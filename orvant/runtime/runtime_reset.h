// The runtime's page-side module state back to a fresh load: the navigator's own pages in both
// group tables, the dispatcher on NAV 2 / APT with PULL SCAN off, no capture, chooser closed,
// message list empty, status line cleared, no flight-plan hand-over pending. Worker thread (or a
// test standing in for it) while no code is being handled.
#pragma once

void ResetRuntimeState();

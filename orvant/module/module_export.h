// Marks a symbol the simulator (or the host's inspection) looks up by name in the module.
// Data and functions so marked are also declared extern "C", so their names are undecorated.
#pragma once

#if defined(_WIN32)
#define ORV_EXPORT __declspec(dllexport)
#else
#define ORV_EXPORT __attribute__((visibility("default")))
#endif

// A fake panel function table for the simulator link and bridge tests: token variables with
// values the test sets, variables registered by name, named panel variables and key events,
// with a log of the calls in the order they were made. One per process, like the simulator's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gauge_interface.h"

namespace fake {

struct KeyEvent {
  uint32_t event;
  uint32_t value;
};

struct Registered {
  void* storage;
  uint32_t type;
};

struct Simulator {
  std::map<uint32_t, double> tokens;             // token -> value; others read 0
  std::map<std::string, Registered> registered;  // register_var_by_name
  std::vector<std::string> named_names;          // named variable id -> name
  std::vector<double> named_values;
  std::vector<KeyEvent> events;
  std::vector<std::string> log;  // "init 554", "lookup 86", "reg GPS_N1_LBU 33", "unreg ..."
};

Simulator& Sim();
// Clears the state and answers the table (the same table every time).
PANELS* Reset();

// Test helpers on the named panel variables: the value, or -12345 when the name is not held.
double Named(const std::string& name);
void SetNamed(const std::string& name, double value);

}  // namespace fake

// The script interpreter of simhost: one command a line; a line whose first non-blank character
// is '#' is a comment, and on lines whose last argument is not free text a word starting with
// '#' begins a trailing comment. The commands and their output are described in docs/host.md.
//
// A run starts a fresh simulator (simulator.h), executes the commands in order, settling the
// module threads after each one, and at the end (or at the first error) kills the gauges, shuts
// the modules down and unloads them. Host thread only.
#pragma once

#include <string>

namespace host {

struct ScriptOutput {
  std::string out;  // what the commands print (standard output)
  std::string err;  // messages and differences (standard error)
};

// Exit statuses.
constexpr int kScriptOk = 0;
constexpr int kScriptExpectationFailed = 1;  // an expect-row / expect-attrs differed
constexpr int kScriptError = 2;              // unknown command, malformed argument, failed load...

int RunScript(const std::string& text, ScriptOutput* output);

}  // namespace host

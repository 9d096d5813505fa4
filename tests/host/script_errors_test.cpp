// The script interpreter's refusals: every unknown command or malformed argument stops the run
// with exit status 2 and a message naming its line; nothing after it runs.
#include <gtest/gtest.h>

#include <string>

#include "script.h"

namespace host {
namespace {

struct BadLine {
  const char* line;
  const char* message;  // what the message must contain
};

const BadLine kBadLines[] = {
    {"bogus", "unknown command \"bogus\""},
    {"Wait 10", "unknown command \"Wait\""},
    {"wait", "expected 1 argument, got 0"},
    {"wait -1", "milliseconds"},
    {"wait 10ms", "milliseconds"},
    {"wait 1 2", "expected 1 argument, got 2"},
    {"fly -3", "seconds"},
    {"fly nan", "seconds"},
    {"set lat 91", "lat must be"},
    {"set lon 1e400", "is not a number"},
    {"set gs 0x10", "is not a number"},
    {"set ground 2", "ground must be 0 or 1"},
    {"set ap yes", "is not a number"},
    {"set altitude 1", "unknown key \"altitude\""},
    {"set utc 2004-02-30T00:00:00", "YYYY-MM-DDTHH:MM:SS"},
    {"set localtime 2004-01-01", "YYYY-MM-DDTHH:MM:SS"},
    {"set var: 1", "missing variable name"},
    {"gauge", "expected NAME [WIDTH HEIGHT]"},
    {"gauge Orvant 10", "expected NAME [WIDTH HEIGHT]"},
    {"gauge Orvant 0 10", "size must be"},
    {"key knob", "unknown control \"knob\""},
    {"click FixtureA 1 2 middle", "click kind"},
    {"click FixtureA x 2 left", "X and Y"},
    {"menu 0xZZ", "menu id"},
    {"iface-get -1", "index"},
    {"iface-set 7", "expected 2 arguments, got 1"},
    {"iface-set 7 1.5", "32-bit whole number"},
    {"expect-row x ABC", "row must be"},
    {"screen now", "expected 0 arguments, got 1"},
    {"load", "missing path"},
    {"load no_such_module.gau", "cannot load module"},
    {"gauge NoSuchGauge", "no loaded module has a gauge named NoSuchGauge"},
    {"root", "missing folder"},
};

TEST(ScriptErrors, NameTheLineAndStopWithStatus2) {
  for (const BadLine& bad : kBadLines) {
    SCOPED_TRACE(bad.line);
    ScriptOutput out;
    std::string script = "# a comment\n\nset lat 1   # a trailing comment\n";
    script += bad.line;
    // events would print output, so an empty out shows the run stopped at the bad line.
    script += "\nevents\n";
    EXPECT_EQ(RunScript(script, &out), kScriptError);
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(out.err.rfind("line 4: ", 0), 0u) << out.err;
    EXPECT_NE(out.err.find(bad.message), std::string::npos) << out.err;
    EXPECT_EQ(out.out, "");  // nothing after the bad line ran
  }
}

TEST(ScriptErrors, RootOnlyBeforeTheFirstLoad) {
  ScriptOutput out;
  // HOST_TEST_DIR must be a string literal, because it is joined to the literals around it.
  std::string script = "load " HOST_TEST_DIR "/fixture_gauge_A.gau\nroot /tmp\n";
  EXPECT_EQ(RunScript(script, &out), kScriptError);
  EXPECT_EQ(out.err, "line 2: root must come before the first load\n");
}

TEST(ScriptErrors, CarriageReturnsAndBlankLinesAreAccepted) {
  ScriptOutput out;
  // CR LF endings, leading spaces and tabs, and a last line with no newline are all accepted.
  EXPECT_EQ(RunScript("\r\n  # comment\r\nwait 10\r\n\tevents\r\nstate", &out), kScriptOk);
  // With no module loaded, state prints a note and the run still succeeds.
  EXPECT_EQ(out.out, "state -> no module exports GaugeProbeState\n");
  EXPECT_EQ(out.err, "");
}

TEST(ScriptErrors, InspectionWithoutModulesSaysSo) {
  ScriptOutput out;
  // Each inspection prints its command, an arrow and a note on what is absent, and none of them
  // fails the run.
  EXPECT_EQ(RunScript("iface-get 4\niface-set 6 1\nscreen\nattrs\nvar X\nkey power\nmenu 0xF002\n",
                      &out),
            kScriptOk);
  EXPECT_EQ(out.out,
            "iface-get 4 -> no ORVANTINTERFACE\n"
            "iface-set 6 1 -> no ORVANTINTERFACE\n"
            "screen -> no module exports GaugeProbeScreen\n"
            "attrs -> no module exports GaugeProbeScreen\n"
            "var X -> absent\n"
            "key power -> no gauge Orvant\n"
            "menu 0xF002 -> no such item\n");
}

TEST(ScriptErrors, ExpectWithoutScreenFailsWithStatus1) {
  ScriptOutput out;
  // When the screen cannot be read, expect-row ends with its own status, kScriptExpectationFailed,
  // which is separate from kScriptError.
  EXPECT_EQ(RunScript("expect-row 0 |X|\n", &out), kScriptExpectationFailed);
  EXPECT_EQ(out.err, "line 1: expect-row 0: no module exports GaugeProbeScreen\n");
}

}  // namespace
}  // namespace host

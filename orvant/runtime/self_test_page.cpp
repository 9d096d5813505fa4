/*
 * Draws the warm-up screen with a heading row, two blank rows, the credit and version rows, and an
 * inverse progress line on row 6.
 */
#include "runtime/self_test_page.h"

#include "display/screen_buffer.h"

namespace {
// The credit and version rows (23 characters each); they carry no function.
const char kCreditRow[] = "(C) ORVANT PROJECT 2024";
const char kVersionRow[] = "V1.00    ORVANT.EXAMPLE";
// Twenty-three spaces, the same width as the credit and version rows, overwrite rows 2 and 3
// completely.
const char kBlankRow[] = "                       ";
}  // namespace

void ShowWarmUpScreen() {
  PutText(0, 1, 0, "GPS             RUZ 20");
  PutText(2, 0, 0, "%s", kBlankRow);
  PutText(3, 0, 0, "%s", kBlankRow);
  PutText(4, 0, 0, "%s", kCreditRow);
  PutText(5, 0, 0, "%s", kVersionRow);
  PutText(6, 1, kAttrInverse, "SELF TEST IN PROGRESS");
  // The screen is published once, after every row is written.
  Publish();
}

void ShowSelfTestScreen() {}
int SelfTestHandler(int code) { return 0; }
int DateEntry(int code) { return 0; }
int TimeEntry(int code) { return 0; }
const char* TodayText() { return ""; }

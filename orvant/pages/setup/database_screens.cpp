// The database-state page.
#include "pages/setup/database_screens.h"

#include "builder/build_progress.h"
#include "builder/scenery_scan.h"
#include "core/device_state.h"
#include "core/key_event.h"
#include "core/local_date.h"
#include "core/page_services.h"
#include "core/settings.h"
#include "display/screen_buffer.h"
#include "navdb/database_files.h"
#include "navdb/database_loader.h"
#include "platform/platform.h"

namespace {

char g_root[plat::kMaxPath];  // worker thread

const char* StatusText(int state) {
  switch (state) {
    case kDatabaseMissing: return "DATABASE DOES NOT EXIST";
    case kDatabaseExpired: return "  DATABASE IS EXPIRED  ";
    default: return "DATABASE CRITICAL ERROR";
  }
}

void ShowStateScreen(const char* status, bool building) {
  PutText(0, 0, 0, "       QX - SIM        ");
  PutText(1, 0, 0, "%s", status);
  PutText(2, 0, 0, "       %s       ", TodayText());
  if (building) {
    PutText(3, 0, kAttrBlinkInverse, "   CREATING DATABASE   ");
  } else {
    PutText(3, 0, kAttrBlinkInverse, "%23s", "");
  }
  PutText(4, 0, 0, "%23s", "");
  PutText(5, 0, 0, "%23s", "");
  PutText(6, 0, 0, "      ENR-LEG     CRSR ");
  PutText(6, 18, kAttrInverse, "CRSR");
  SetLayoutMode(kLayoutFull);
  Publish();
}

// The build with its own screen; the progress line appears on row 3 while it runs.
void BuildWithScreen() {
  ClearScreen();
  PutText(0, 6, 0, "U P D A T E");
  PutText(1, 3, 0, "D A T A   B A S E");
  PutText(6, 0, 0, "SET 0");
  Publish();
  BuildReport report;
  bool built = BuildDatabase(g_root, &report);
  if (built) ShowUnreadArea(report.unread_area);
  PutText(3, 0, 0, "  UPDATE PUBLISHED DB  ");
  // A build that could not write its files must not be confirmed as done.
  PutText(4, 0, 0, "%s", built ? "       COMPLITED       " : "DATABASE CRITICAL ERROR");
  PutText(6, 0, 0, "     ");
}

int CheckDatabase() {
  ModulePath(g_root, sizeof g_root);
  int state = CheckDatabaseFiles(g_root);
  if (state == kDatabaseCurrent) {
    ResetPageDispatcher();
    LoadDatabase(g_root);
    return kDeviceOperating;
  }
  // The build follows from this check's own finding only: files that were missing at an earlier
  // power-up and are merely expired now are not rebuilt behind the pilot's back.
  const bool build = state == kDatabaseMissing;
  ShowStateScreen(StatusText(state), build);
  if (build) {
    PauseForPaint(kReasonPauseMs);
    BuildWithScreen();
  } else {
    PutText(1, 0, 0, "%s", StatusText(state));
    PutText(3, 0, 0, "%23s", "");
  }
  PutText(5, 5, kAttrBlinkInverse, "ACKNOWLEDGE?");
  PutText(6, 14, kAttrBlink, "ENT");
  PutText(6, 18, kAttrInverse, "CRSR");
  Publish();
  return kDatabaseScreenShown;
}

}  // namespace

int DatabaseStateHandler(int event) {
  if (event == kEventInitialise) return CheckDatabase();
  if (event == kKeyEnt) {
    ResetPageDispatcher();
    SetDeviceState(kDeviceOperating);
    LoadDatabase(g_root);
    return kDeviceOperating;
  }
  return event;
}

const char* DatabaseRoot() { return g_root; }

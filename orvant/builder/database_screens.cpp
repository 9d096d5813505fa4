#include "builder/database_screens.h"

#include "runtime/device_state.h"

// Until the database check exists every approval finds the database current and goes straight
// to the operating state.
int DatabaseStateHandler(int event) {
  if (event == -10) return kDeviceOperating;
  if (event == 128) {
    SetDeviceState(kDeviceOperating);
    return kDeviceOperating;
  }
  return event;
}

// Windows calendar times in the platform's own form.
#pragma once

#include "platform/platform.h"
#include "win32/windows_api.h"

namespace plat::backend {

inline void FromSystemTime(const SYSTEMTIME& t, DateTime* out) {
  out->year = t.wYear;
  out->month = t.wMonth;
  out->day = t.wDay;
  out->day_of_week = t.wDayOfWeek;
  out->hour = t.wHour;
  out->minute = t.wMinute;
  out->second = t.wSecond;
  out->millisecond = t.wMilliseconds;
}

}  // namespace plat::backend

// The release of the whole database: its records, the indexes over them and the nearest lists.
#include "navdb/cell_grid.h"
#include "navdb/database.h"
#include "navdb/ident_map.h"
#include "navdb/nearest.h"
#include "navdb/nearest_index.h"

void UnloadDatabase() {
  EnterDatabaseLock();
  FreeDatabaseRecords();
  ClearCellGrid();
  ClearIdentMap();
  ReleaseNearestIndex();
  g_nav_db.nearest_ndb.count = 0;
  g_nav_db.nearest_vor.count = 0;
  g_nav_db.nearest_airport.count = 0;
  LeaveDatabaseLock();
  // The next refresh must not wait out the throttle with lists that were just emptied.
  ResetNearestThrottle();
  AnnounceDatabaseNews(kDatabaseReleased);
}

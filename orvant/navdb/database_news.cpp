// Who hears of the database's loads and releases, in the order they subscribed.
#include "navdb/database.h"

namespace {
DatabaseNewsFn g_subscribers[kDatabaseSubscriberSlots];  // worker thread
}

bool SubscribeDatabaseNews(DatabaseNewsFn fn) {
  if (fn == nullptr) return false;
  for (DatabaseNewsFn& s : g_subscribers) {
    if (s == fn) return true;
  }
  for (DatabaseNewsFn& s : g_subscribers) {
    if (s == nullptr) {
      s = fn;
      return true;
    }
  }
  return false;
}

void UnsubscribeDatabaseNews(DatabaseNewsFn fn) {
  int kept = 0;
  for (DatabaseNewsFn s : g_subscribers) {
    if (s != fn) g_subscribers[kept++] = s;
  }
  while (kept < kDatabaseSubscriberSlots) g_subscribers[kept++] = nullptr;
}

void AnnounceDatabaseNews(DatabaseNews news) {
  for (DatabaseNewsFn s : g_subscribers) {
    if (s != nullptr) s(news);
  }
}

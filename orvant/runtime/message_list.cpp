#include "runtime/message_list.h"

#include <cstring>

#include "runtime/status_line.h"

namespace {

// A ring of texts: g_newest is the slot of the newest message, older ones follow it.
char g_texts[kMaxMessages][kMaxTextChars + 1];
int g_newest = 0;
int g_count = 0;

}  // namespace

void AddMessage(const char* text) {
  if (text == nullptr) return;
  g_newest = (g_newest + kMaxMessages - 1) % kMaxMessages;  // a full list loses its oldest
  std::strncpy(g_texts[g_newest], text, kMaxTextChars);
  g_texts[g_newest][kMaxTextChars] = '\0';
  if (g_count < kMaxMessages) ++g_count;
  SetMsgPending(true);
}

int MessageCount() { return g_count; }

bool TakeNewestMessage(char* out) {
  if (g_count == 0) return false;
  std::memcpy(out, g_texts[g_newest], kMaxTextChars + 1);
  g_newest = (g_newest + 1) % kMaxMessages;
  --g_count;
  return true;
}

void ClearMessages() {
  g_count = 0;
  g_newest = 0;
}

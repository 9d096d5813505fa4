// The message list behind the MSG key: texts of up to one screen row, newest first. The list is
// bounded; when it is full, a new message pushes out the oldest one.
//
// Worker thread only.
#pragma once

#include "core/page_services.h"
#include "display/screen_buffer.h"

constexpr int kMaxMessages = 32;

// AddMessage (a page service) inserts a message at the front (cut to 23 characters) and raises
// MSG pending on the mode line. nullptr does nothing.

int MessageCount();
// Copies the newest message into out (kMaxTextChars + 1 bytes) and removes it. False when empty.
bool TakeNewestMessage(char* out);
void ClearMessages();

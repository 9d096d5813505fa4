// The message list behind the MSG key: texts of up to one screen row, newest first. The list is
// bounded; when it is full, a new message pushes out the oldest one.
//
// Worker thread only.
#pragma once

#include "display/screen_buffer.h"

constexpr int kMaxMessages = 32;

// Inserts a message at the front (cut to 23 characters) and raises MSG pending on the mode line
// (StatusLine code 3). nullptr does nothing.
void AddMessage(const char* text);

int MessageCount();
// Copies the newest message into out (kMaxTextChars + 1 bytes) and removes it. False when empty.
bool TakeNewestMessage(char* out);
void ClearMessages();

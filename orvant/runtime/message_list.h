// The message list behind the MSG key: texts of up to one screen row, newest first. The list is
// bounded; when it is full, a new message pushes out the oldest one.
//
// Worker thread only.
#pragma once

#include "core/page_services.h"
#include "display/screen_buffer.h"

constexpr int kMaxMessages = 32;

// AddMessage inserts a message at the front (cut to 23 characters) and raises MSG pending on the
// mode line; nullptr does nothing. AddMessage, MessageCount, TakeNewestMessage and ClearMessages
// are page services (core/page_services.h).

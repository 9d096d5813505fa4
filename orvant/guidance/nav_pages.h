// The NAV pages 1-5, one instance per window. Worker thread.
#pragma once

int NavPageLeft(int code);
int NavPageRight(int code);

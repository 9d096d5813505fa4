// The MOD pages (LEG and OBS modes), left window. Worker thread.
#pragma once

int ModPageHandler(int code);

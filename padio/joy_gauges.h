// The three gauges of the joystick module (simulator's thread):
//   "JoySYS"     — 15 x 15 black square; reads the joysticks every update, loads and saves the
//                  configuration (services 14 connect to window, 6 pre-update);
//   "JoyDigTest" — 360 x 60 dark strip with four diagnostic values;
//   "JoyService" — 480 x 350 configuration screen (service 6; painted at pre-draw into its
//                  device-context element), with its arrows and buttons as mouse areas.
// This file and joy_gauges.cpp are the only ones that touch the simulator's records.
#pragma once

#include "gauge_interface.h"

// Bitmap resources.
enum : ID { kJoySysBitmap = 0x1000, kJoyDigTestBitmap = 0x1100, kJoyServiceBitmap = 0x1200 };

extern GAUGEHDR g_joy_sys_gauge;
extern GAUGEHDR g_joy_dig_test_gauge;
extern GAUGEHDR g_joy_service_gauge;

extern PANELS* g_joy_panels;

// Module initialisation and shutdown (the joystick device layer).
void JoyInitialise();
void JoyShutdown();

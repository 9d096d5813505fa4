// The page services: everything a page may ask of the rest of the navigator, in one header.
// Pages (pages/) include this and the screen (display/screen_buffer.h, display/text_helpers.h),
// never a runtime header. The runtime implements these calls.
//
// Worker thread, like the pages themselves.
#pragma once

#include <cstdint>

#include "core/aircraft_snapshot.h"
#include "core/device_state.h"
#include "core/page_contract.h"

// ---------------------------------------------------------------- status line (mode line centre)

// Shows text for 5 s in inverse from column 6 (nullptr or empty: nothing new).
void ShowStatusText(const char* text);
// The two ENT prompts ("ENT" blinking at row 6, column 14).
void SetEntPromptA(bool on);
void SetEntPromptB(bool on);
// MSG pending (blinking "MSG"; on starts its 30 s time-out).
void SetMsgPending(bool on);
// Lets the timed texts expire and redraws the centre now, as the periodic step does.
void RefreshStatusLine();

// ---------------------------------------------------------------- messages

// Adds a message to the MSG list (newest first, cut to one row) and raises MSG pending.
void AddMessage(const char* text);
// The messages waiting in the list.
int MessageCount();
// Copies the newest message into out (kMaxTextChars + 1 bytes) and removes it. False when empty.
bool TakeNewestMessage(char* out);
void ClearMessages();

// ---------------------------------------------------------------- control capture

// A left page takes every control (and the whole screen) while it asks a question: page is its
// left group type (kLeftFpl, kLeftSet, kLeftOth, kLeftDirectTo).
void CaptureControls(LeftGroup page);
void ReleaseControls();
bool ControlsCaptured();
// The capturing page's group type; meaningful only while captured.
LeftGroup CapturingPage();

// ---------------------------------------------------------------- group selection

// Make the left group the one of the given type; for NAV set the left NAV page to nav_page
// (0 leaves it). Then the window arrangement.
void SelectLeftGroup(LeftGroup type, int32_t nav_page);
// Send kEventLeftByDirectSelection to the right page when it is a waypoint page (NDB, VOR, APT,
// INT, SUP); make the right group the one of the given type; for NAV set the right NAV page to
// nav_page. Then the window arrangement.
void SelectRightGroup(RightGroup type, int32_t nav_page);
// The group types on view (any thread). From here on the enum names are written with `enum`,
// since these two functions share them.
LeftGroup LeftGroupType();
RightGroup RightGroupType();
// The NAV pages record their page number 1-5 per window; other numbers leave it.
void SetNavPage(PageWindow window, int32_t n);
int32_t NavPageNumber(PageWindow window);
// PULL SCAN is on (the Direct-To page then scans the flight-plan waypoints).
bool PullScanOn();

// ---------------------------------------------------------------- duplicate chooser

constexpr int kChooserMaxEntries = 99;
constexpr int kChooserLineChars = 11;

// Empties the list and sets its header ident (at most 5 characters shown).
void ChooserClear(const char* header_ident);
// Appends a line (cut to 11 characters). False when the list already holds 99 entries.
bool ChooserAddLine(const char* line);
int ChooserCount();
// Opens the chooser over the left window for kLeftFpl or kLeftDirectTo; the opener gets
// kEventChooserClosed when the pilot has picked (ChooserResult) or cancelled.
void OpenChooser(LeftGroup opener);
// ChooserResult after CLR, or after ENT on an empty list.
constexpr int32_t kChooserCancelled = -1;
// The entry picked with ENT, or kChooserCancelled.
int32_t ChooserResult();

// ---------------------------------------------------------------- waypoint pages

// Sends a pseudo-event to a left page (the SUP page tells the FPL or Direct-To page of the user
// waypoint it created for it, kEventUserWaypointCreated).
void SendToLeftPage(LeftGroup type, KeyEvent event);

// WaypointRef: core/page_contract.h.
// Optionally save the screen (SaveScreen), then draw the waypoint page of the ref's kind in the
// right window with its label ("NDB  ", "VOR  ", "APT 1", "INT  ", "SUP  "). No publish.
void ShowWaypointPage(WaypointRef ref, bool save);
// The waypoint the right window shows: for NDB, VOR, APT, INT and SUP the one on view, for ACT
// the one chosen there; otherwise none.
WaypointRef CurrentRightWaypoint();
// A left page (kLeftFpl or kLeftDirectTo) hands an ident that matches no record to the user
// waypoint page, which offers to create it and later sends kEventUserWaypointCreated to that
// page only. Answers 0 when the creation page took the ident, negative when it is busy or
// PULL SCAN is on.
int32_t StartUserWaypointCreation(const char* ident, LeftGroup opener);

// ---------------------------------------------------------------- the aircraft

// The aircraft snapshot the worker took for this periodic step.
const AircraftSnapshot& StepAircraft();

// ---------------------------------------------------------------- the dispatcher

// Resets the page dispatcher for entering Operating (what kEventInitialise does to it): the
// database screens call this before they hand over to the pages.
void ResetPageDispatcher();

// APT 7: the SID/STAR page and the selection of a procedure, its runway and "LOAD IN FPL".
//
// The list is entered with the right outer knob from the ident field; the outer knob moves the
// highlight (scrolling past the third entry), ENT chooses: a procedure (stage 0), its runway
// (stage 1), then "LOAD IN FPL" (stage 2) inserts the procedure into FPL 0. The inner knob does
// nothing while the cursor is in the list. CRSR, PULL SCAN or leaving the page ends the
// selection.
//
// Worker thread only (the APT page).
#pragma once

#include <cstdint>

#include "navdb/records.h"

enum AptSelectionStage : int32_t {
  kAptStageProcedure = 0,  // choosing a procedure
  kAptStageRunway = 1,     // choosing its runway
  kAptStageConfirm = 2,    // the points and "LOAD IN FPL"
};

constexpr int kAptSelectedNameSize = 260;

struct AptSelection {
  int32_t side;              // ProcedureSide: 1 SID, 0 STAR; survives changes of airport
  int32_t stage;             // AptSelectionStage
  int32_t list_row;          // 0: the cursor is in the ident field; 2..5 in the list
  int32_t highlight_row;     // the list row drawn highlighted (0: none)
  int32_t list_offset;       // the entry shown on the first list row
  int32_t load_highlighted;  // "LOAD IN FPL" is highlighted
  char selected[kAptSelectedNameSize];
};
extern AptSelection g_apt_selection;

// Stage 0, no list row, nothing highlighted (the side stays).
void AptSelectionReset();
// The cursor is in the list.
bool AptSelectionActive();
// Rows 0-5 of APT 7 (row 0 only once a procedure is chosen). cursor_label: the page is drawn
// with "CRSR " and the highlight is shown. Row 0 holds a title (true) instead of the ident.
bool DrawAptProcedures(const AirportRecord* a, bool cursor_label);
// Outer knob forward past the ident field: enters the list when either list has an entry.
bool AptSelectionEnter(const AirportRecord* a);
// Outer knob in the list (nothing while PULL SCAN is on).
void AptSelectionForward(const AirportRecord* a);
void AptSelectionBack();
// ENT in the list. True when the selection is over ("LOAD IN FPL" was chosen: loaded, or
// " FPL  FULL " shown and nothing inserted).
bool AptSelectionEnt(AirportRecord* a);

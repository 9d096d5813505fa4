// The arrangement of the two page windows: combined layouts (both windows on the same NAV
// page), the NAV page on view in each window, a left page owning the whole screen, the MSG page,
// and the APT page's runway diagram.
//
// Worker thread. ArrangePages runs after every group change and publishes the new arrangement
// (PublishArrangement); every Publish of the screen hands it to the renderer again. The queries
// below are what is published (display/screen_arrangement.h); the renderer reads only that copy.
#pragma once

#include <cstdint>

// Worker thread. Both windows on NAV 5: combined map, layout mode 0, map cursors off. Both on
// NAV 1: combined NAV 1, layout mode 2, map cursors off. Otherwise: layout mode 1 (unless the
// left window is the MSG page), neither flag, a blank at row 0 column 11, map range reset.
void ArrangePages();

// Both windows show NAV page 5: the map fills the whole screen (layout mode 0).
bool CombinedMapShown();

// Both windows show NAV page 1: one combined NAV 1 page across the screen (layout mode 2).
bool CombinedNav1Shown();

// The left window shows the NAV group on page n (1-5).
bool LeftNavPageShown(int n);

// The right window shows the NAV group on page n (1-5).
bool RightNavPageShown(int n);

// A left-window page has captured every control (FPL, SET, OTH or Direct-To editing) and owns
// the whole screen: the renderer draws no right-window overlay.
bool LeftPageOwnsScreen();

// The left window shows the MSG page.
bool LeftIsMsgPage();

// The right window shows the APT page on its runway diagram and the airport has runways.
bool RightShowsRunwayDiagram();

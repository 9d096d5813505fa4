// The arrangement of the two page windows, as the renderer needs it: combined layouts (both
// windows on the same NAV page), the NAV page on view in each window, a left page owning the
// whole screen, the MSG page, and the APT page's runway diagram.
//
// Written by the dispatcher on the worker thread; read by the renderer on the simulator's thread
// without a lock. Each answer is built from word-sized values, so a read between two writes
// sees either the old or the new arrangement, at worst for one paint.
#pragma once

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

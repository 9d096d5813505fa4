#include "runtime/page_arrangement.h"

bool CombinedMapShown() { return false; }
bool CombinedNav1Shown() { return false; }
bool LeftNavPageShown(int) { return false; }
bool RightNavPageShown(int) { return false; }
bool LeftPageOwnsScreen() { return false; }
bool LeftIsMsgPage() { return false; }
bool RightShowsRunwayDiagram() { return false; }

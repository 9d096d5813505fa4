#include "display/renderer.h"

// Painting, brightness and the stored colours arrive with the renderer; until then the screen
// element keeps its bitmap and the colours stay at their defaults.

void ResetRendererCache() {}
void ReleaseRendererObjects() {}
void PaintScreen(GAUGEHDR* gauge) {}
void BrightnessStep(int direction) {}
void LoadDisplayColours() {}

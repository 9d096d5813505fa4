/*
 * Releases the renderer's drawing objects, then replaces the render state with a
 * default-constructed one and blanks the screen buffers.
 */
#include "display/display_reset.h"

#include "display/render_state.h"
#include "display/renderer.h"
#include "display/screen_buffer.h"

void ResetDisplay() {
  ReleaseRendererObjects();
  Render() = RenderState{};
  ResetScreenBuffers();
}

#pragma once

namespace Ovyn::Screen {

/// Size in pixels of what the game is drawn on. It has one without a window too, so layout and picking always work.
int Width();
int Height();
void SetSize(int width, int height);

/// Keeps the device from dimming or locking its screen.
void KeepAwake(bool awake);

}  // namespace Ovyn::Screen

/*
 * Holds the drawing size, 1280 by 720 until SetSize is called, and switches the screen saver
 * through SDL.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Ovyn::Screen {
namespace {

int currentWidth = 1280;
int currentHeight = 720;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

void SetSize(int width, int height) {
    // Zero or less becomes 1, so a ratio of the two is defined.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

void KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Ovyn::Screen

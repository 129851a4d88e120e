#pragma once

namespace Ovyn {

/// What one frame took, its shadows included.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int Pictures = 0;  ///< Textures on the device once the frame is drawn.
};

}  // namespace Ovyn

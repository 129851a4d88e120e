#pragma once

#include "engine/core/Color.h"

namespace Ovyn {

class FlatBatch;
struct View;

/// Lines in the world that show a developer what code is looking at. Each lasts for the frame it was added in.
namespace DebugLines {

/// Players never see them: while this is off, adding one costs nothing.
inline bool IsShown = false;

void Line(const Vec3& from, const Vec3& to, const Color& color = kWhite);
inline void Ray(const Vec3& from, const Vec3& offset, const Color& color = kWhite) {
    Line(from, from + offset, color);
}

/// This frame's lines as thin ribbons that face the eye.
const FlatBatch& Ribbons(const View& view);

}  // namespace DebugLines
}  // namespace Ovyn

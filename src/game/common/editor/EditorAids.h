#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/common/Callbacks.h"

namespace Ovyn {

namespace EditorTools::EditorExtensionMethods {

/// A copy with every pixel, alpha included, multiplied by the colour.
std::shared_ptr<Texture> SetColor(const Texture& texture, const Color& color);

}  // namespace EditorTools::EditorExtensionMethods

/// Arrows from `a` to `b` in the engine's debug lines. The angle is in degrees, and the head's distance is a fraction
/// of the shaft.
namespace GizmosUtil {

/// The head is a cross of four rays, or two when flat.
void DrawArrow(const Vec3& a, const Vec3& b, float arrowheadAngle, float arrowheadDistance, float arrowheadLength,
               bool drawFlat);

/// The head is a pyramid, each face of which is filled with `fillSteps` rays.
void DrawArrow3d(const Vec3& a, const Vec3& b, float arrowHeadAngle, float arrowHeadDistance, float arrowHeadLength,
                 float fillSteps);

}  // namespace GizmosUtil
}  // namespace Ovyn

#pragma once

#include "engine/core/Math.h"

namespace Ovyn::DecalProjection {

namespace MathExtension {

inline bool Approximately(float a, float b, float maximumAbsoluteError, float maximumRelativeError) {
    const float difference = std::abs(a - b);
    return difference <= maximumAbsoluteError ||
           difference <= std::max(std::abs(a), std::abs(b)) * maximumRelativeError;
}

}  // namespace MathExtension

namespace VectorExtension {

/// Component by component: within the two error bounds where they are given, else within the engine's tolerance.
template <int N, class... ErrorBounds>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b, ErrorBounds... bounds) {
    using MathExtension::Approximately;
    using Ovyn::Approximately;
    for (int i = 0; i < N; ++i) {
        if (!Approximately(a[i], b[i], bounds...)) return false;
    }
    return true;
}

inline Vec3 MirrorAtPlane(const Vec3& vector, const Vec3& planeNormal) {
    const float along = Dot(vector, planeNormal);
    return Ovyn::Approximately(along, 0) ? vector : vector - 2 * along / LengthSquared(planeNormal) * planeNormal;
}

}  // namespace VectorExtension

namespace Vector2Extension = VectorExtension;
namespace Vector3Extension = VectorExtension;
namespace Vector4Extension = VectorExtension;

namespace MatrixExtension {

inline float Determinant(const Mat4& matrix) {
    return glm::determinant(matrix);
}

inline Mat4 Lerp(const Mat4& from, const Mat4& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// What turns normals as `matrix` moves points.
inline Mat3 ForNormals(const Mat4& matrix) {
    return glm::transpose(glm::inverse(Mat3(matrix)));
}

/// False where it flattens space or holds a number that is not finite.
inline bool IsInvertible(const Mat4& matrix) {
    return std::isnormal(glm::determinant(Mat3(matrix))) && IsFinite(matrix[3]);
}

}  // namespace MatrixExtension

namespace ProjectorRotationUtility {

/// Turns a projector so that it projects along `direction`, with the top of its picture towards `up`.
inline Quat ProjectorRotation(const Vec3& direction, const Vec3& up) {
    static const Quat s_RotationOffset = Euler(-90, 0, 0);
    return LookRotation(direction, up) * s_RotationOffset;
}

}  // namespace ProjectorRotationUtility
}  // namespace Ovyn::DecalProjection

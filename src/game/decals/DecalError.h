/*
 * Gives the decal code one exception type, whose kind tells a caller what was wrong, and the
 * checks that throw it. The Checked functions return the value they accept, so a setter can check
 * and assign in one expression and keeps its old value when the check throws.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Ovyn::DecalProjection {

enum class ErrorKind {
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    Format,
    IndexOutOfRange,
    InvalidOperation,
    NullReference
};

/// A refusal of the decal library. Whatever refuses has changed nothing.
class DecalError : public std::runtime_error {
public:
    DecalError(ErrorKind kind, const std::string& message) : std::runtime_error(message), Kind(kind) {}

    ErrorKind Kind;
};

inline void Require(bool condition, ErrorKind kind, const char* message) {
    if (!condition) throw DecalError(kind, message);
}

inline float CheckedBlending(float blending) {
    // NaN fails both comparisons, so it is refused like any value outside the range.
    Require(blending >= 0 && blending <= 1, ErrorKind::ArgumentOutOfRange,
            "The blend value has to be in [0.0f, 1.0f].");
    return blending;
}

inline float CheckedAbsoluteError(float error) {
    Require(error >= 0, ErrorKind::ArgumentOutOfRange, "The maximum absolute error has to be greater than zero.");
    return error;
}

inline float CheckedRelativeError(float error) {
    Require(error >= 0 && error <= 1, ErrorKind::ArgumentOutOfRange,
            "The maximum relative error has to be within [0.0f, 1.0f].");
    return error;
}

}  // namespace Ovyn::DecalProjection

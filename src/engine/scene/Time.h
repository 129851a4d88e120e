#pragma once

#include <cstdint>

/// Game time, in seconds. It comes from the frame loop alone, so a run can be repeated and stepped.
namespace Ovyn::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this long, so that a stall cannot snowball.
inline constexpr float kLongestFrame = 0.33f;

struct Clock {
    double Now = 0;
    double UnscaledNow = 0;
    double PhysicsNow = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    int Frame = 0;
    bool InPhysicsStep = false;
};

namespace Detail {
inline Clock clock;
}

/// The length of this frame; inside a physics step, of the step.
inline float Delta() {
    return Detail::clock.InPhysicsStep ? kPhysicsStep : Detail::clock.Delta;
}

inline float Now() {
    return static_cast<float>(Detail::clock.InPhysicsStep ? Detail::clock.PhysicsNow : Detail::clock.Now);
}

inline float UnscaledDelta() {
    return Detail::clock.UnscaledDelta;
}

inline double UnscaledNow() {
    return Detail::clock.UnscaledNow;
}

inline int Frame() {
    return Detail::clock.Frame;
}

inline float Scale() {
    return Detail::clock.Scale;
}

inline void SetScale(float scale) {
    Detail::clock.Scale = scale;
}

inline bool InPhysicsStep() {
    return Detail::clock.InPhysicsStep;
}

/// How far this frame lies past the last physics step, in steps (0..1).
inline float StepFraction() {
    return static_cast<float>((Detail::clock.Now - Detail::clock.PhysicsNow) / kPhysicsStep);
}

}  // namespace Ovyn::Time

#pragma once

#include <deque>

#include "engine/render/FlatBatch.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// A ribbon along the way its object has just come, in its material's texture and blending.
class Trail : public Renderer {
public:
    bool Emitting = true;
    float Lifetime = 0.3f;
    float Width = 0.1f;    ///< At the object; it narrows to nothing.
    float MinStep = 0.2f;  ///< Metres between two points.
    Color StartColor = kWhite;
    Color EndColor = kWhite.WithAlpha(0);

    static void Describe(Description<Trail>& type);

    void OnDisable() override;
    void OnLateFrame() override;
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

private:
    struct Point {
        Vec3 Position;
        float Born = 0;
        bool JoinsPrevious = false;
    };

    std::deque<Point> points;  // oldest first
    FlatBatch batch;
    bool wasEmitting = false;
};

}  // namespace Ovyn

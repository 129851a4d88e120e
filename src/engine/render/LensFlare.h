#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// The glare around a lamp: it grows on the screen with its brightness, and hides behind what stands before the lamp.
class LensFlare : public Renderer {
public:
    std::shared_ptr<Texture> Flare;
    Ovyn::Color Color = kWhite;
    float Brightness = 1;
    float FadeSpeed = 3;  ///< How fast, a second, it comes up after being enabled.
    float Size = 0.35f;   ///< At brightness 1, as a share of the distance to the camera.

    static void Describe(Description<LensFlare>& type);

    void OnEnable() override;
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

private:
    FlatBatch batch;
    float enabledAt = 0;
};

}  // namespace Ovyn

#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Types.h"
#include "support/SceneTest.h"

namespace Ovyn {

/// A world that is drawn offscreen, through a camera that stands at the origin and looks along z.
class PictureTest : public SceneTest {
protected:
    PictureTest() { RegisterRenderTypes(); }

    static MeshRenderer& Place(std::shared_ptr<Mesh> mesh, const Material& material, const Vec3& position = {}) {
        auto& renderer = Make<MeshRenderer>();
        renderer.Mesh = std::move(mesh);
        renderer.SetMaterial(std::make_shared<Material>(material));
        renderer.Node().SetPosition(position);
        return renderer;
    }

    static Material Unlit(const Color& color) {
        Material material;
        material.Color = color;
        material.Lit = false;
        return material;
    }

    /// With OVYN_PICTURES set to a folder, the picture is also left there to be looked at. `whole` as for a
    /// screenshot.
    Bitmap Shoot(bool whole = false) {
        Bitmap picture = screen.Device().Screenshot(whole);
        if (const char* gallery = std::getenv("OVYN_PICTURES")) {
            picture.Save(
                fmt::format("{}/{}.png", gallery, testing::UnitTest::GetInstance()->current_test_info()->name()));
        }
        return picture;
    }

    /// The colour that the camera shows at a point of the world.
    Vec3 SeenAt(const Bitmap& picture, const Vec3& point) const {
        const glm::ivec2 pixel(camera.WorldToScreen(point));
        return picture.At(pixel.x, picture.Height - 1 - pixel.y).ToVec4();
    }

    RenderSystem& screen = world.AddSystem<RenderSystem>(WindowOptions{.Width = 960, .Height = 540, .Offscreen = true});
    Camera& camera = Make<Camera>();
};

/// A colour that is clearly that of one channel: 0 red, 1 green, 2 blue.
MATCHER_P(IsMostly, channel, "") {
    return arg[channel] > arg[(channel + 1) % 3] + 0.25f && arg[channel] > arg[(channel + 2) % 3] + 0.25f;
}

}  // namespace Ovyn

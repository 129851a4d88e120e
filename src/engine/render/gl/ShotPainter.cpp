/*
 * Paints a shot into a target in a fixed order: shadow map, clearing, rehearsal, matt surfaces,
 * sky, glossy surfaces, the image in the floor, then blended draws. A Pass carries the eye, matrix
 * and winding of one walk, and Begin must upload its view block before its meshes are drawn.
 * PaintMesh calls UseMaterial when the material or features differ from the last ones. Whatever
 * changes the program, picture, culling or depth bias elsewhere must therefore reset
 * currentMaterial, or the next mesh would draw with foreign state.
 */
#include "engine/render/gl/ShotPainter.h"

#include <tuple>

#include "engine/platform/Memory.h"
#include "engine/render/CloudNoise.h"
#include "engine/render/gl/LampSet.h"

namespace Ovyn::Gl {
namespace {

constexpr std::size_t kDrawsOfAPlace = 80;  // more than a car brings along
constexpr float kOutOfSight = 1e6f;         // metres

/// The block "View" of common.glsl.
struct ViewBlock {
    // Holds just Mat4 and Vec4, so the C++ layout has no gaps for the shader's block to disagree
    // with. A name with "And" is three components and then a fourth.
    Mat4 ViewProjection;
    Mat4 ToShadowMap;
    Vec4 ToSunAndShadowStrength;
    Vec4 SunColorAndNormalOffset;
    Vec4 ZenithAndCloudCover;
    Vec4 HorizonAndFogDensity;
    Vec4 GroundAndExposure;
    Vec4 AboveAndStudio;
    Vec4 BelowAndSeconds;
};

unsigned FeaturesOf(const Material& material, const Shot& shot) {
    unsigned features = 0;
    if (material.Lit) features |= shot.Shadows ? kLit | kShadowed : kLit;
    if (material.IsGlossy()) features |= kGlossy;
    if (material.Texture) features |= kTextured;
    if (material.Blend == BlendMode::Cutout) features |= kCutout;
    if (material.IsBlended()) features |= kBlended;
    return features;
}

Mat4 RelativeTo(const Vec3& eye, Mat4 toWorld) {
    toWorld[3] -= Vec4(eye, 0);
    return toWorld;
}

void ClearViewport(const Shot& shot, glm::ivec2 targetSize) {
    // Rounds the corners, not the size, so that neighbours neither overlap nor leave a gap: two
    // halves of 1001 pixels get 501 and 500.
    const glm::ivec2 low = glm::round(shot.Viewport.Min() * Vec2(targetSize));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(shot.Viewport.Max() * Vec2(targetSize))) - low, 0);
    glViewport(low.x, low.y, size.x, size.y);
    glScissor(low.x, low.y, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor, which is needed when the shot covers
    // less than the target.
    SetEnabled(GL_SCISSOR_TEST, size != targetSize);
    const Color background = shot.Background.value_or(kBlack);
    // The target holds colour times alpha, so the background must as well.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ShotPainter::ShotPainter(Device& device) : device(device), clouds(CloudNoise(), false) {}

void ShotPainter::Paint(const Shot& shot, const Target& target) {
    // Comes before the target is bound, because painting the map binds another framebuffer. The
    // map is created with the first shot that has shadows.
    if (shot.Shadows) (shadowMap ? *shadowMap : shadowMap.emplace()).Paint(device, shot);
    target.Bind();
    ClearViewport(shot, target.Size());
    glEnable(GL_DEPTH_TEST);

    const View& view = shot.View;
    const Pass direct{shot, view.Eye, view.OffsetToClip(), view.IsMirrored()};
    Begin(direct);
    Rehearse(direct);
    // Scenery and sky have most of the pixels and cars most of the triangles: in this order, the one kind of work
    // runs beside the other.
    PaintSolid(direct, false);
    if (!shot.Background) PaintSky(shot);
    device.HandOver();
    PaintSolid(direct, true);
    if (shot.Atmosphere.MirrorFloor) {
        // The image in the floor is the scene as an eye under the floor would see it.
        const Vec3 flip(1, -1, 1);
        // With the eye at height 3, the image's eye is at -3. A point at height 1 lies 4 above it,
        // and the flip makes that -4: just where a point at -1 appears to the real eye. The flip
        // also reverses the winding, hence the negated IsMirrored.
        const Pass image{shot, view.Eye * flip, view.OffsetToClip() * Compose({}, {}, flip), !view.IsMirrored()};
        Begin(image);
        PaintSolid(image, false);
        PaintSolid(image, true);
        // The buffer still holds the image's view, while the blended draws need the real one.
        Begin(direct);
    }
    PaintBlended(direct);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShotPainter::Begin(const Pass& pass) {
    const Shot& shot = pass.Shot;
    const AtmosphereSettings& air = shot.Atmosphere;
    const ShadowBox box = shot.Shadows.value_or(ShadowBox());
    // The second matrix leads from an offset to the pass's eye into the shadow map. It first
    // shifts to the shot's own eye, for which the box is made: by -6 in height for an image whose
    // eye is at -3 instead of 3. Last, it takes clip space from -1..1 to 0..1.
    const ViewBlock block{
        pass.OffsetToClip,
        Compose(Vec3(0.5f), {}, Vec3(0.5f)) * box.OffsetToClip * Compose(pass.Eye - shot.View.Eye, {}),
        {shot.Sun.Towards, shot.Sun.ShadowStrength},
        {shot.Sun.Radiance, box.TexelSize * 1.2f},
        {AsLight(air.Zenith), air.CloudCover},
        {AsLight(air.Horizon), RatioOrZero(1, air.FogDistance)},
        {AsLight(air.Ground), air.Exposure},
        {AsLight(air.LightFromAbove), air.Studio},
        {AsLight(air.LightFromBelow), shot.Seconds},
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewBuffer);
    // New storage each time: draws already issued keep the block they were issued with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void ShotPainter::Rehearse(const Pass& pass) {
    currentMaterial = nullptr;
    // A copy, since the draw is altered below.
    for (MeshDraw draw : pass.Shot.Rehearsed.Meshes) {
        // A driver compiles for the state of a real draw. One triangle does, far behind the eye.
        draw.Part.IndexCount = 3;
        draw.ToWorld = Compose(pass.Eye - pass.Shot.View.Forward() * kOutOfSight, Quat());
        SetEnabled(GL_BLEND, draw.Material->IsBlended());
        glDepthMask(!draw.Material->IsBlended());
        // The bounds must move along, as LampSet tests them. So far out, lamps of ordinary range
        // do not reach, and the first draw prepares the shader without lamps; the second forces
        // the one with them for lit materials.
        draw.WorldBounds = Bounds::Around(draw.ToWorld[3], Vec3(1));
        PaintMesh(pass, draw);
        PaintMesh(pass, draw, draw.Material->Lit);
    }
    // Unpacking pictures and compiling shaders leave tens of megabytes behind.
    if (pass.Shot.Rehearsed.Meshes.size() > kDrawsOfAPlace) Memory::Trim();
}

void ShotPainter::PaintSolid(const Pass& pass, bool glossy) {
    // What casts no shadow is the ground or the horizon: drawn last, its hidden pixels are never shaded. Within that,
    // few changes of program and material count for more than a strict order from near to far.
    using Rank = std::tuple<bool, float, unsigned, const Material*, float>;
    std::vector<std::pair<Rank, const MeshDraw*>> queue;
    for (const MeshDraw& draw : pass.Shot.Visible.Meshes) {
        const Material& material = *draw.Material;
        if (material.IsBlended() || material.IsGlossy() != glossy) continue;
        const float distance = Distance(pass.Eye, draw.WorldBounds.Center());
        // Ascending order puts shadow casters first, then the larger bias, which lies in front.
        // The inverted features put 9 before 1 and keep equal programs together; the material's
        // address merely groups its draws.
        const Rank rank{!material.CastShadows, -material.DepthBias, ~FeaturesOf(material, pass.Shot), &material,
                        distance};
        queue.emplace_back(rank, &draw);
    }
    std::ranges::sort(queue);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    currentMaterial = nullptr;
    for (const auto& [rank, draw] : queue) PaintMesh(pass, *draw);
}

void ShotPainter::PaintSky(const Shot& shot) {
    const View& view = shot.View;
    // Half the view's width and height at distance 1: a projection scale of 2 gives 0.5. An
    // orthographic view has no such spread, so a small fixed one stands in.
    const Vec2 spread = view.IsOrthographic() ? Vec2(0.1f) : 1.0f / Vec2(view.Projection[0][0], view.Projection[1][1]);
    const Program& program = device.Programs.Use(Shader::Sky);
    Set(program.ToDirection, Mat3(view.Right() * spread.x, view.Up() * spread.y, view.Forward()));
    device.Uploads.Bind(clouds, Uploads::Wrap::Repeat);
    // The last solid material may have left its bias on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    device.FillViewport();
}

void ShotPainter::PaintBlended(const Pass& pass) {
    struct Entry {
        std::pair<int, float> Rank;
        const MeshDraw* Mesh;
        const FlatDraw* Flat;  // with Mesh, it keeps equals in the order they were submitted

        // Compares the fields as declared, so Rank must stay first.
        auto operator<=>(const Entry&) const = default;
    };
    // Lower orders come first, and within one the farthest: distances 10 and 4 become -10 and -4.
    // Blending needs what lies behind to be there already.
    const auto rank = [&](int order, const Bounds& box) { return std::pair(order, -Distance(pass.Eye, box.Center())); };
    std::vector<Entry> queue;
    for (const MeshDraw& draw : pass.Shot.Visible.Meshes) {
        if (draw.Material->IsBlended()) queue.push_back({rank(draw.Material->Order, draw.WorldBounds), &draw, nullptr});
    }
    for (const FlatDraw& draw : pass.Shot.Visible.Flats)
        queue.push_back({rank(draw.Order, draw.WorldBounds), nullptr, &draw});
    std::ranges::sort(queue);

    glEnable(GL_BLEND);
    // Blended surfaces are still hidden by solid ones, but must not hide each other.
    glDepthMask(GL_FALSE);
    currentMaterial = nullptr;
    for (const Entry& entry : queue) {
        if (entry.Mesh) {
            PaintMesh(pass, *entry.Mesh);
        } else {
            const Mat4 toClip = pass.OffsetToClip * RelativeTo(pass.Eye, entry.Flat->ToWorld);
            device.DrawFlat(*entry.Flat->Batch, toClip, entry.Flat->Tint, false);
            // DrawFlat has switched program and culling, so the next mesh must send its material
            // again, even if it is the same one.
            currentMaterial = nullptr;
        }
    }
}

void ShotPainter::PaintMesh(const Pass& pass, const MeshDraw& draw, bool alwaysLamps) {
    if (!device.Uploads.Bind(*draw.Mesh)) return;
    const LampSet lamps(pass.Shot.Lamps, draw, pass.Eye);
    const unsigned features = FeaturesOf(*draw.Material, pass.Shot) | (alwaysLamps || !lamps.IsEmpty() ? kLamps : 0u);
    // Lamps coming into reach change the features and so the program, which has uniforms of its
    // own: the material must be sent anew.
    if (draw.Material != currentMaterial || features != currentFeatures) UseMaterial(*draw.Material, features);
    if (!isTextureWhole) return;

    const Mat3 shape(draw.ToWorld);
    const float volume = glm::determinant(shape);
    // A flattened object, such as one scaled by (1, 0, 1), has determinant 0 and no inverse for
    // its normals. NaN and infinity are turned away too.
    if (!std::isnormal(volume)) return;
    // Two reversals cancel out: a mirrored object in a mirrored pass has the usual winding.
    glFrontFace((volume < 0) != pass.IsMirrored ? GL_CCW : GL_CW);
    Set(currentProgram->Model, RelativeTo(pass.Eye, draw.ToWorld));
    if (draw.Material->Lit) {
        // Keeps normals upright on unevenly scaled surfaces: a scale of (2, 1, 1) scales them by
        // (0.5, 1, 1).
        Set(currentProgram->NormalMatrix, glm::transpose(glm::inverse(shape)));
        Set(currentProgram->ReceivesShadows, draw.ReceivesShadows ? 1.0f : 0.0f);
        // Sent for each draw, even under an unchanged material, since the choice of lamps depends
        // on the draw's bounds.
        if (features & kLamps) lamps.SendTo(*currentProgram);
    }
    device.DrawTriangles(draw.Part.FirstIndex, draw.Part.IndexCount);
}

void ShotPainter::UseMaterial(const Material& material, unsigned features) {
    const Program& program = device.Programs.Use(Shader::Surface, features);
    currentFeatures = features;
    currentMaterial = &material;
    currentProgram = &program;

    Set(program.BaseColor, material.Color.ToVec4());
    Set(program.Emission, AsLight(material.Emission));
    Set(program.Finish, glm::clamp(Vec3(material.Metallic, material.Smoothness, material.ClearCoat), 0.0f, 1.0f));
    Set(program.UvTransform, Vec4(material.Tiling, material.Offset));
    Set(program.Additive, material.Blend == BlendMode::Additive ? 1.0f : 0.0f);
    // The answer is kept beside the material, so later draws that reuse it are left out as well.
    isTextureWhole = !material.Texture ||
                     device.Uploads.Bind(*material.Texture, Uploads::Wrap::Repeat, material.ReadiesInBackground);
    SetEnabled(GL_CULL_FACE, !material.DoubleSided);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.DepthBias != 0);
    // Negative offsets pull towards the eye: a bias of 1 gives -0.5 and -4, which lifts a decal
    // off the surface it lies on.
    glPolygonOffset(-0.5f * material.DepthBias, -4 * material.DepthBias);
}

}  // namespace Ovyn::Gl

/*
 * Draws the depth of what blocks the sun into a texture that is sampled by comparison. The
 * constructor allocates the map once, and Paint clears and redraws it for a shot. Paint leaves its
 * own framebuffer and viewport set, so the caller must bind its target afterwards.
 */
#include "engine/render/gl/ShadowMap.h"

namespace Ovyn::Gl {
namespace {

/// Tinted glass does; a blended picture would throw the shadow of its whole quad. A surface that is left out until
/// its texture is ready throws none until then.
bool BlocksSun(const Material& material, const Uploads& uploads) {
    const bool isGlass = material.Blend == BlendMode::Alpha && !material.Texture;
    const bool isShown = !material.ReadiesInBackground || !material.Texture || uploads.IsWhole(*material.Texture);
    return material.CastShadows && (isGlass || !material.IsBlended()) && isShown;
}

}  // namespace

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowBox::kMapWidth, ShadowBox::kMapHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // OpenGL ES filters a depth texture linearly only with comparison on; without it the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Uploads binds to whichever unit is active, so the picture unit must be active again, or the
    // next picture would replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Paint(Device& device, const Shot& shot) const {
    if (!shot.Shadows) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, ShadowBox::kMapWidth, ShadowBox::kMapHeight);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, which blended draws leave off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that a lit surface does not shadow itself.
    glPolygonOffset(1.5f, 3);

    const Program& program = device.Programs.Use(Shader::Shadow);
    for (const MeshDraw& draw : shot.ShadowCasters.Meshes) {
        if (!BlocksSun(*draw.Material, device.Uploads) || !device.Uploads.Bind(*draw.Mesh)) continue;
        Mat4 fromEye = draw.ToWorld;
        // Taking the eye out before the matrices are multiplied keeps the numbers small: 10000.5
        // seen from 10000 becomes 0.5, which a float holds finely.
        fromEye[3] -= Vec4(shot.View.Eye, 0);
        SetEnabled(GL_CULL_FACE, !draw.Material->DoubleSided);
        // A mirroring transform has a negative determinant and turns the winding round.
        glFrontFace(glm::determinant(Mat3(fromEye)) < 0 ? GL_CCW : GL_CW);
        Set(program.ToClip, shot.Shadows->OffsetToClip * fromEye);
        device.DrawTriangles(draw.Part.FirstIndex, draw.Part.IndexCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Ovyn::Gl

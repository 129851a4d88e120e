/*
 * Issues triangles from the indices bound last, counts them, and paints batches of flat shapes run
 * by run. DrawFlat binds the batch once, then for each run selects a program, sets its uniforms
 * and calls DrawTriangles. That method keeps the statistics and a separate count of triangles
 * since the last HandOver, which it calls itself once the count passes the limit.
 */
#include "engine/render/gl/Device.h"

namespace Ovyn::Gl {
namespace {

constexpr int kMostHeldBack = 16000;  // triangles

bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

void ClipTo(const std::optional<Rect>& clip) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const int left = RoundToInt(clip->x);
    const int bottom = RoundToInt(clip->y);
    glScissor(left, bottom, std::max(RoundToInt(clip->Max().x - left), 0),
              std::max(RoundToInt(clip->Max().y - bottom), 0));
}

unsigned FeaturesOf(const FlatStyle& style) {
    if (!style.Texture) return 0;
    return style.DistanceField ? kTextured | kDistanceField : kTextured;
}

}  // namespace

Device::Device() : isSoftware(DrawsInSoftware()) {}

void Device::DrawTriangles(int firstIndex, int indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(int)));
    ++Stats.DrawCalls;
    Stats.Triangles += indexCount / 3;
    trianglesHeldBack += indexCount / 3;
    if (trianglesHeldBack > kMostHeldBack) HandOver();
}

void Device::HandOver() {
    trianglesHeldBack = 0;
    if (isSoftware) glFlush();  // a phone's chip would write the whole picture out and read it in again
}

void Device::DrawFlat(const FlatBatch& batch, const Mat4& toClip, const Color& tint, bool clipped) {
    if (batch.Runs().empty()) return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Uploads.Bind(batch);
    for (const FlatBatch::Run& run : batch.Runs()) {
        const Program& program = Programs.Use(Shader::Flat, FeaturesOf(run.Style));
        Set(program.ToClip, toClip);
        Set(program.Tint, tint.ToVec4());
        Set(program.Additive, run.Style.Additive ? 1.0f : 0.0f);
        if (run.Style.Texture) Uploads.BindInterfacePicture(*run.Style.Texture);
        if (clipped) ClipTo(run.Style.Clip);
        DrawTriangles(run.FirstIndex, run.IndexCount);
    }
    // The scissor test also cuts later draws and clears, so it must not outlive the batch.
    if (clipped) ClipTo(std::nullopt);
}

}  // namespace Ovyn::Gl

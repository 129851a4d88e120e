#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace Ovyn::Gl {

/// What all painters share.
struct Device {
    Gl::Programs Programs;
    Gl::Uploads Uploads;
    DrawStats Stats;

    /// From the mesh or batch that was bound last.
    void DrawTriangles(int firstIndex, int indexCount) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(int)));
        ++Stats.DrawCalls;
        Stats.Triangles += indexCount / 3;
    }

    /// For a program with the vertex shader "screen".
    void FillViewport() {
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++Stats.DrawCalls;
        ++Stats.Triangles;
    }

    /// Depth testing and the viewport stay as the caller has set them; clips count only where `clipped`.
    void DrawFlat(const FlatBatch& batch, const Mat4& toClip, const Color& tint, bool clipped);
};

}  // namespace Ovyn::Gl

#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace Ovyn::Gl {

/// What all painters share.
class Device {
    bool isSoftware;  // first, for Uploads

public:
    Gl::Programs Programs;
    Gl::Uploads Uploads{isSoftware};
    DrawStats Stats;

    Device();
    bool IsSoftware() const { return isSoftware; }

    /// From the mesh or batch that was bound last.
    void DrawTriangles(int firstIndex, int indexCount);
    /// Lets a software rasterizer's threads start on what has been drawn, while this thread prepares the rest.
    void HandOver();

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

private:
    int trianglesHeldBack = 0;
};

}  // namespace Ovyn::Gl

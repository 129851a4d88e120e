#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Programs.h"

namespace Ovyn::Gl {

/// The lamps that light one draw, as surface.frag takes them.
class LampSet {
public:
    /// The first of `lamps` that reach the draw.
    LampSet(const std::vector<Lamp>& lamps, const MeshDraw& draw, const Vec3& eye);

    bool IsEmpty() const { return count == 0; }
    void SendTo(const Program& program) const;

private:
    static constexpr int kMaxLamps = 4;

    std::array<Vec4, kMaxLamps> places;
    std::array<Vec4, kMaxLamps> beams;
    std::array<Vec3, kMaxLamps> colors;
    int count = 0;
};

}  // namespace Ovyn::Gl

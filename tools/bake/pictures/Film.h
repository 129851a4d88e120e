#pragma once

#include "bake/pictures/Photo.h"

namespace Ovyn::Bake {

/// A small rasterizer with a depth buffer, at twice the shot's size for smooth edges. It does not clip: everything
/// drawn must lie in front of the eye.
class Film {
public:
    enum class Pass {
        Depth,  ///< only records how near the faces are
        Blend,  ///< lays colour over the film, where nothing recorded is nearer
    };
    /// Answers a linear colour with premultiplied alpha.
    using Shader = std::function<Vec4(const Vertex&)>;

    explicit Film(const Shot& shot);

    void Draw(const Shape& shape, Pass pass, const Shader& shader);
    Picture Develop() const;

private:
    /// Film x, film y, and one over the depth.
    Vec3 Project(Vec3 point) const;
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Pass pass, const Shader& shader);

    Shot shot;
    glm::ivec2 size;
    Quat toView;
    float focalLength;
    std::vector<Vec4> colours;
    std::vector<float> nearness;
};

}  // namespace Ovyn::Bake

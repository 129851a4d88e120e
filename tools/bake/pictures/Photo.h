#pragma once

#include "bake/kit/Model.h"
#include "bake/kit/Picture.h"

namespace Ovyn::Bake {

struct Shot {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;  ///< degrees, from bottom to top
    int width;
    int height;
    const Picture* backdrop = nullptr;  ///< stretched to fit; without one the picture is transparent
};

/// Things that stand on the ground, y = 0, and are to be photographed under an evening sky. It needs no graphics
/// device.
class PhotoSet {
public:
    /// Adds the model with its soft shadow. `textures` are by material, and must outlive the set.
    void Add(const Model& model, const std::map<std::string, const Picture*>& textures = {});
    Picture Photograph(const Shot& shot) const;

private:
    struct Subject {
        Shape shape;
        Finish finish;
        const Picture* texture = nullptr;
    };

    std::vector<Shape> shadows;
    std::vector<Subject> subjects;
};

}  // namespace Ovyn::Bake

#pragma once

#include "bake/frame/Recipe.h"
#include "bake/kit/Model.h"

namespace Ovyn::Bake {

/// A figure's joints. One whose name ends in "Right" has a twin on the left.
class Skeleton {
public:
    /// Joints by name, parents first, each with its "parent" and its place "at" in the figure's space.
    explicit Skeleton(const Recipe& recipe);

    /// The index of a joint that `blamed` asks for.
    int Find(const std::string& name, const Recipe& blamed) const;
    /// The same joint on the other side; itself when it has no twin.
    int Twin(int joint) const { return joints[joint].twin; }
    const std::string& Name(int joint) const { return joints[joint].name; }
    /// Relative to its parent.
    Vec3 RestPosition(int joint) const;

    /// Adds the joints as nodes, and lists them as the model's skin.
    void AddTo(Model& model) const;

private:
    struct Joint {
        std::string name;
        Vec3 position;
        int parent;  ///< -1 for none
        int twin;
    };

    std::vector<Joint> joints;
};

}  // namespace Ovyn::Bake

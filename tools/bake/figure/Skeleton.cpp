/*
 * Builds the joint list, left half included, from the recipe's entries and hands it to a model as
 * a tree of nodes. Parents, twins and the model's joint list all refer to a joint by its index
 * here, so the order must stay as built.
 */
#include "bake/figure/Skeleton.h"

namespace Ovyn::Bake {

constexpr std::string_view kRightSide = "Right";

Skeleton::Skeleton(const Recipe& recipe) {
    for (const auto& [name, entry] : recipe.Members()) {
        const int index = static_cast<int>(joints.size());
        // `Find` sees only the joints added so far, so a parent has to come before its children.
        const int parent = entry["parent"] ? Find(entry["parent"].Text(), entry["parent"]) : -1;
        const Vec3 position = entry["at"].Vector3();
        const bool hasTwin = name.ends_with(kRightSide);
        joints.push_back({name, position, parent, hasTwin ? index + 1 : index});
        if (!hasTwin) continue;
        // `ArmRight` at index 3 gets `ArmLeft` at 4. A parent without a twin is shared by both.
        joints.push_back({name.substr(0, name.size() - kRightSide.size()) + "Left", position * Vec3(-1, 1, 1),
                          parent < 0 ? parent : Twin(parent), index});
    }
}

int Skeleton::Find(const std::string& name, const Recipe& blamed) const {
    const auto joint = std::ranges::find(joints, name, &Joint::name);
    if (joint == joints.end()) blamed.Fail("there is no joint " + name);
    return static_cast<int>(joint - joints.begin());
}

Vec3 Skeleton::RestPosition(int joint) const {
    const int parent = joints[joint].parent;
    return joints[joint].position - (parent < 0 ? Vec3(0) : joints[parent].position);
}

void Skeleton::AddTo(Model& model) const {
    std::vector<ModelNode*> nodes;
    for (int i = 0; i < std::ssize(joints); ++i) {
        // Parents precede their children, so the parent's node is there already.
        ModelNode& parent = joints[i].parent < 0 ? model.root : *nodes[joints[i].parent];
        nodes.push_back(&parent.AddChild(joints[i].name, RestPosition(i)));
        model.joints.push_back(joints[i].name);
    }
}

}  // namespace Ovyn::Bake

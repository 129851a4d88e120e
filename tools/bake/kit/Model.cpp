/*
 * Builds and walks the tree of a model's nodes, multiplying matrices from parent to child, and
 * gathers the tree's surfaces into single shapes.
 */
#include "bake/kit/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ovyn::Bake {

ModelNode& ModelNode::AddChild(std::string childName, Vec3 childPosition, Vec3 eulerDegrees) {
    children.push_back({.name = std::move(childName), .position = childPosition, .rotation = Euler(eulerDegrees)});
    // The children are a std::list, so this reference stays valid when more siblings are added.
    return children.back();
}

Mat4 ModelNode::Matrix() const {
    // A point is scaled first, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

void ModelNode::Visit(const std::function<void(ModelNode&, const Mat4&)>& visit, const Mat4& parent) {
    // Taken before the visit: if `visit` moves this node, its children still get the old matrix.
    const Mat4 matrix = parent * Matrix();
    visit(*this, matrix);
    for (ModelNode& child : children) child.Visit(visit, matrix);
}

void ModelNode::Visit(const std::function<void(const ModelNode&, const Mat4&)>& visit, const Mat4& parent) const {
    const Mat4 matrix = parent * Matrix();
    visit(*this, matrix);
    for (const ModelNode& child : children) child.Visit(visit, matrix);
}

Surfaces ModelNode::Flattened() const {
    Surfaces all;
    Visit([&](const ModelNode& node, const Mat4& matrix) {
        // Transform works in place, so it gets a copy.
        for (const auto& [material, shape] : node.surfaces) all[material].Add(Shape(shape).Transform(matrix));
    });
    return all;
}

Shape Merged(const Surfaces& surfaces) {
    Shape all;
    for (const auto& [material, shape] : surfaces) all.Add(shape);
    return all;
}

}  // namespace Ovyn::Bake

#pragma once

#include "bake/frame/Recipe.h"
#include "bake/kit/Model.h"

namespace Ovyn::Bake {

/// The game lets the player colour every material with "Paint" in its name.
constexpr const char* kPaintMaterial = "CarPaint";

/// Where painted pieces that are no part of the shell take their colour from a skin.
constexpr Vec2 kPlainSkinSpot{0.99f, 0.01f};

/// What a piece of a car is made of.
struct Look {
    std::string material;
    Vec4 colour;
    std::string node;  ///< where such pieces go, whatever panel they sit on; may be empty
};

/// Collects the pieces of a car by the node that they will be drawn with.
class Bodywork {
public:
    /// `looks` is the recipe's table of them; only `detachable` panels get nodes of their own.
    Bodywork(const Recipe& looks, std::set<std::string> detachable);

    /// The look that a recipe's text names, as a key of the table.
    std::string LookName(const Recipe& name) const;
    bool IsLamp(const std::string& look) const { return !looks.at(look).node.empty(); }

    void Add(Shape shape, const std::string& look, const std::string& panel = "Body");
    /// Adds a piece of the right side, and its mirror image to the panel or lamp on the left.
    void AddPair(const Shape& shape, const std::string& look, const std::string& panel = "Body");

    /// In the car's space.
    std::map<std::string, Surfaces> nodes;

private:
    std::string NodeOf(const Look& look, const std::string& panel) const;

    std::map<std::string, Look> looks;
    std::set<std::string> detachable;
};

}  // namespace Ovyn::Bake

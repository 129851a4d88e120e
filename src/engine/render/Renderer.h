#pragma once

#include "engine/render/Enlisted.h"
#include "engine/render/Material.h"

namespace Ovyn {

struct DrawList;
struct View;

/// A component that cameras can see.
class Renderer : public Enlisted<Renderer> {
public:
    /// One for each sub-mesh, shared with every other user of the asset.
    std::vector<std::shared_ptr<Material>> Materials;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    float DrawDistance = 0;  ///< Metres beyond which it is left out; 0 for no limit.

    static void Describe(Description<Renderer>& type);

    /// None for an empty slot.
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    /// The slot's material, first replaced by a copy that is this renderer's alone unless it already is.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it touches the view of any enabled camera; also without a graphics device.
    bool IsVisible() const;
    /// Adds what it draws for that view.
    virtual void Submit(const View& view, DrawList& list) = 0;
    /// Whether Submit adds anything that can throw a shadow.
    virtual bool IsSolid() const { return false; }
    /// True the first time only.
    bool TakeFirstTurn() { return std::exchange(isNew, false); }

private:
    bool isNew = true;
    std::vector<std::weak_ptr<Material>> ownMaterials;
};

}  // namespace Ovyn

/*
 * Looks after material slots, giving a renderer its own copy of a shared material when it asks,
 * and tells whether an enabled camera sees it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace Ovyn {

void Renderer::Describe(Description<Renderer>& type) {
    OVYN_FIELDS(type, Materials, CastShadows, ReceiveShadows, DrawDistance);
}

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(Materials) ? Materials[slot] : nullptr;
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    std::shared_ptr<Material> present = SharedMaterial(slot);
    const auto isPresent = [&](const std::weak_ptr<Material>& own) { return own.lock() == present; };
    // An empty slot returns first, since an expired entry also locks to null and would match it.
    if (!present || std::ranges::any_of(ownMaterials, isPresent)) return present;

    Materials[slot] = std::make_shared<Material>(*present);
    Materials[slot]->ResourcePath.clear();
    std::erase_if(ownMaterials, [](const std::weak_ptr<Material>& own) { return own.expired(); });
    ownMaterials.push_back(Materials[slot]);
    return Materials[slot];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    // Setting slot 3 of an empty list leaves slots 0 to 2 null. A negative slot skips this, and
    // `at` throws std::out_of_range.
    if (slot >= std::ssize(Materials)) Materials.resize(slot + 1);
    Materials.at(slot) = std::move(material);
}

bool Renderer::IsVisible() const {
    const auto seesIt = [box = WorldBounds(), layer = Node().Layer](const Camera* camera) {
        return camera->CullingMask.Has(layer) && camera->Sees(box);
    };
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::AllEnabled(), seesIt);
}

}  // namespace Ovyn

/*
 * Builds templates from documents, each in a scene of its own, and copies object hierarchies.
 * Instantiate assembles the copy in a temporary scene, where Copier creates the objects and
 * components first and fills in their fields second, then moves, places and activates it.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/core/Records.h"
#include "engine/scene/Documents.h"

namespace Ovyn {
namespace {

class Copier {
public:
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        copy.Tag = original.Tag;
        copy.Layer = original.Layer;
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        copies[original.Id().Slot] = copy.Id();

        for (const auto& component : original.Components()) {
            components.emplace_back(component.get(), &copy.Add(*component->DescribedType()));
            copies[component->Id().Slot] = components.back().second->Id();
        }
        for (int i = 0; i < original.ChildCount(); ++i) {
            CopyStructure(original.Child(i), SceneObject::Create(original.Child(i).Name, &copy));
        }
    }

    // Needs the whole structure to exist, since a field may refer to an object that comes later in
    // the hierarchy.
    void CopyFields() const {
        const std::function<ObjectId(ObjectId)> follow = [this](ObjectId target) {
            const auto copy = copies.find(target.Slot);
            // References to targets outside the hierarchy stay as they are. The map knows slots
            // only, so a dead target could match an original that now has its slot; Find rules
            // that out.
            return target.Find() && copy != copies.end() ? copy->second : target;
        };
        for (const auto& [original, copy] : components) {
            // The cast to void* gives the address of the complete component, not of its Component
            // base.
            CopyValue(*copy->DescribedType(), dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), follow);
        }
    }

private:
    std::unordered_map<std::uint32_t, ObjectId> copies;  // by the original's slot
    std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace

std::shared_ptr<Template> Template::LoadPath(const std::string& path) {
    if (!Documents::Exists(path)) return nullptr;
    // "ui/button" gives the name "button". Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    return FromDocument(path.substr(path.rfind('/') + 1), Json::Map{{"use", path}});
}

std::shared_ptr<Template> Template::FromDocument(const std::string& name, const Json& document) {
    auto result = std::make_shared<Template>();
    result->root = &Documents::BuildObject(result->scene, name, document);
    return result;
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    // Ends with this call, so the copy must have left it before the return.
    Scene workshop;
    SceneObject& copy = SceneObject::CreateIn(workshop, original.Name);
    Copier copier;
    copier.CopyStructure(original, copy);
    copier.CopyFields();

    // Stays inactive while it is moved, placed and prepared. A copy of an inactive original
    // remains so.
    copy.SetActive(false);
    if (placement.Parent) {
        copy.SetParent(placement.Parent, false);
    } else {
        copy.MoveTo(Scenes::Active());
    }
    // Follows the parenting, because both setters convert world values through the parent.
    if (placement.Position) copy.SetPosition(*placement.Position);
    if (placement.Rotation) copy.SetRotation(*placement.Rotation);
    if (placement.Prepare) placement.Prepare(copy);
    if (original.IsActiveSelf()) copy.SetActive(true);
    return copy;
}

SceneObject* Instantiate(const std::string& path, const Placement& placement) {
    const auto original = Assets::Load<Template>(path);
    return original ? &Instantiate(*original, placement) : nullptr;
}

}  // namespace Ovyn

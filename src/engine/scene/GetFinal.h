#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Ovyn {

/// The object's first component that is a `T`, as `SceneObject::Get` finds it. A final class is matched by its exact
/// type, which spares the search of the type tree that a cast makes for each of the object's other components: for
/// what is looked up on many objects in each frame.
template <class T>
    requires std::is_final_v<T>
T* GetFinal(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        if (typeid(candidate) == typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

}  // namespace Ovyn

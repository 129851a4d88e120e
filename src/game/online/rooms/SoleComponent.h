#pragma once

#include "engine/scene/Scene.h"

namespace Ovyn::Relay {

/// Base of the room layer's components, of which the first one counts and a later one removes itself. `T` names
/// the object on which it is created when the scene has none in `kObjectName`.
template <class T>
class SoleComponent : public Component {
public:
    static T& Instance() {
        if (!instance) instance = Scenes::FindFirst<T>();
        return instance ? *instance : SceneObject::Create(T::kObjectName).template Add<T>();
    }

    void OnCreate() final {
        if (instance && instance.Get() != this) return Remove();
        instance = static_cast<T*>(this);
        OnTakeOffice();
    }

protected:
    /// The creation step of the one that counts.
    virtual void OnTakeOffice() = 0;

private:
    static inline Ref<T> instance;
};

}  // namespace Ovyn::Relay

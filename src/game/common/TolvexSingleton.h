#pragma once

#include <mutex>

#include "engine/scene/Scene.h"

namespace Ovyn {

/// The vehicle family's one instance of a scene: it neither survives a scene load nor looks out for duplicates.
template <class T>
class TolvexSingleton : public Component {
public:
    /// The instance in the scenes, made when there is none.
    static Ref<T> Instance() {
        const std::scoped_lock lock(m_Lock);
        if (!m_Instance) m_Instance = Scenes::FindFirst<T>();
        if (!m_Instance) m_Instance = SceneObject::Create(std::string(TypeOf<T>().Name)).template Add<T>();
        return m_Instance;
    }

private:
    static inline Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock;  // a new instance may ask for itself while it is being made
};

}  // namespace Ovyn

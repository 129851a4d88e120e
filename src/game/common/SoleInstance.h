#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/scene/Scene.h"

namespace Ovyn::Common {

/// With its namespaces.
std::string FullNameOf(const std::type_info& type);

/// True from the moment the application begins to quit.
bool IsApplicationQuitting();

/// What the lifetime bases share: the one registered instance of `T`, and how it is found or made.
/// A subclass that overrides a hook calls its base's first.
template <class T>
class SoleInstance : public Component {
public:
    /// Never searches or creates, so it is safe during teardown.
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static bool IsDestroyed() { return !HasInstance(); }

    /// Whichever instance goes, the registration goes; the accessor then finds the survivor.
    void OnDestroy() override { _instance = nullptr; }
    void OnQuit() override { _instance = nullptr; }

protected:
    static Ref<T> Find() {
        // A search that found nothing need not be repeated until the scenes change.
        if (!_instance && searchedInVain != SceneObject::HierarchyVersion()) {
            _instance = Scenes::FindFirst<T>();
            searchedInVain = _instance ? std::nullopt : std::optional(SceneObject::HierarchyVersion());
        }
        return _instance;
    }

    static Ref<T> FindOrCreate() {
        if (Find()) return _instance;
        const std::string_view name = TypeOf<T>().Name;
        _instance = SceneObject::Create(fmt::format("[{}]", name)).template Add<T>();
        Log::Info("A New Instance of [{}] Created.", name);
        return _instance;
    }

    bool IsAnotherRegistered() const { return _instance && _instance.Id() != Id(); }
    void Register() { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
    static inline std::optional<unsigned> searchedInVain;
};

}  // namespace Ovyn::Common

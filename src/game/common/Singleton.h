#pragma once

#include "game/common/SoleInstance.h"

namespace Ovyn::Common {

/// A service that lasts for the whole run. The first instance wins, and its root object survives scene loads.
template <class T>
class Singleton : public SoleInstance<T> {
public:
    /// The registered instance, else one in the scenes, else a new one. None once the application is quitting.
    static Ref<T> Instance() {
        if (!IsApplicationQuitting()) return Singleton::FindOrCreate();
        Log::Info(
            "[{}] is already destroyed. Returning null. "
            "Please check HasInstance first before accessing instance in destructor.",
            FullNameOf(typeid(T)));
        return nullptr;
    }

    void OnCreate() override {
        isDuplicate = survivor || this->IsAnotherRegistered();
        if (isDuplicate) return this->Remove();
        survivor = this;
        this->Register();
        this->Node().MakePersistent();
    }

protected:
    /// A duplicate goes at the end of its first frame, and should start nothing until then.
    bool IsDuplicate() const { return isDuplicate; }

private:
    /// Kept apart from the registration, which a departing duplicate clears.
    static inline Ref<Component> survivor;

    bool isDuplicate = false;
};

}  // namespace Ovyn::Common

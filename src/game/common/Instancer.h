#pragma once

#include "game/common/SoleInstance.h"

namespace Ovyn::Common {

/// A screen or manager that belongs to its scene. The newest instance wins.
template <class T>
class Instancer : public SoleInstance<T> {
public:
    /// The registered instance, else an active one in the scenes, else none.
    static Ref<T> Instance() { return IsApplicationQuitting() ? nullptr : Instancer::Find(); }

    void OnCreate() override {
        if (this->IsAnotherRegistered()) {
            Log::Info("[Ovyn][Instancer] Multiple instances of {} found!", FullNameOf(typeid(T)));
        }
        this->Register();
    }
};

/// An `Instancer` that is made when the scene has none.
template <class T>
class InstancerF : public Instancer<T> {
public:
    static Ref<T> Instance() { return IsApplicationQuitting() ? nullptr : InstancerF::FindOrCreate(); }
};

}  // namespace Ovyn::Common

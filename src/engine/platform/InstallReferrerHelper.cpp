/*
 * Answers a request for the referrer by posting a call to the main thread, which hands the reply
 * to the components of a named scene object.
 */
#include "engine/platform/InstallReferrerHelper.h"

#include "engine/platform/AppVersion.h"
#include "engine/platform/Config.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/scene/MainThread.h"

namespace Ovyn {

void InstallReferrerHelper::StartConnection() const {
    if (GetReferrerUrl().empty()) return;
    const std::string reply = fmt::format("{}||{}", AppVersion(), GetReferrerUrl());
    // The helper is captured by value, since it may be gone by the time the call runs.
    MainThread::Post([*this, reply] {
        const SceneObject* object = SceneObject::FindActive(receiver);
        // The object is looked up only on delivery; without an active one the reply is dropped.
        if (!object) return;
        for (Component* component : object->GetAll<Component>()) CallMethod(*component, method, {reply});
    });
}

std::string InstallReferrerHelper::GetReferrerUrl() const {
    return Config::Current().Store.InstallReferrer;
}

}  // namespace Ovyn

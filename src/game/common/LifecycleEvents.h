/*
 * Passes a component's lifecycle hooks on as events, so that content and code can react to them
 * without a component class of their own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/common/InspectorEvent.h"

namespace Ovyn {

/// Tells others what happens to its object.
class LifecycleEvents : public Component {
public:
    InspectorVoidEvent CreatedCallbacks;
    InspectorVoidEvent StartedCallbacks;
    InspectorVoidEvent EnabledCallbacks;
    InspectorVoidEvent DisabledCallbacks;
    InspectorVoidEvent DestroyedCallbacks;

    static void Describe(Description<LifecycleEvents>& type) {
        // Content fills in the events named here; one left out could still be subscribed to from
        // code.
        OVYN_FIELDS(type, CreatedCallbacks, StartedCallbacks, EnabledCallbacks, DisabledCallbacks, DestroyedCallbacks);
    }

private:
    void OnCreate() override { CreatedCallbacks.Invoke(); }
    void OnStart() override { StartedCallbacks.Invoke(); }
    void OnEnable() override { EnabledCallbacks.Invoke(); }
    void OnDisable() override { DisabledCallbacks.Invoke(); }
    void OnDestroy() override { DestroyedCallbacks.Invoke(); }
};

}  // namespace Ovyn

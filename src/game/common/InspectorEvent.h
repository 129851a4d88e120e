#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Binding.h"

namespace Ovyn {

/// An event that content can listen to as well as code: {"Listeners": [{"Target": ..., "Method": ...}]}.
template <class... Argument>
class InspectorEvent : private Event<Argument...> {
public:
    std::vector<Binding> Listeners;

    using Event<Argument...>::Subscribe;
    using Event<Argument...>::Unsubscribe;

    /// Runs the listeners of the content, then the subscribers.
    void Invoke(Argument... value) const {
        InvokeAll(Listeners, Json(value)...);
        this->Raise(value...);
    }

    static void Describe(Description<InspectorEvent>& type) { OVYN_FIELDS(type, Listeners); }
};

using InspectorVoidEvent = InspectorEvent<>;
using IntValueEvent = InspectorEvent<int>;

namespace Common::UI {
using ToggleStateChangeEvent = InspectorEvent<bool>;
}

}  // namespace Ovyn

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Ovyn {

/// A list of handlers, each tied to an owner and ending with it. Handlers may subscribe and unsubscribe while the
/// event is raised, and may destroy it: new ones wait for the next time, removed ones are not called.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Object& owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->Owner.Find(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner.Id(), std::move(handler)}));
    }

    /// A method of the owner, which takes the event's arguments or none: `Subscribe(*this, &Bar::Refresh)`.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, [&owner, method](Arguments... arguments) {
            if constexpr (std::is_invocable_v<Method, Owner&, Arguments...>) {
                (owner.*method)(arguments...);
            } else {
                (owner.*method)();
            }
        });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Object& owner) {
        for (const auto& entry : entries) {
            if (entry->Owner == owner.Id()) entry->Owner = {};
        }
    }

    void Clear() {
        for (const auto& entry : entries) entry->Owner = {};
        entries.clear();
    }

    void Raise(Arguments... arguments) const {
        for (const auto& entry : std::vector(entries)) {
            if (const Object* owner = entry->Owner.Find()) Guarded(owner, [&] { entry->Run(arguments...); });
        }
    }

private:
    struct Entry {
        ObjectId Owner;
        Handler Run;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace Ovyn

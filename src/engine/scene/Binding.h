#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

/// A call that content wires up: {"Target": "Menu:MainMenuController", "Method": "Play", "Arguments": [1]}.
/// A target without a type is the scene object itself, which has "SetActive".
struct Binding {
    Ref<Object> Target;
    std::string Method;
    std::vector<Json> Arguments;

    static void Describe(Description<Binding>& type);
    /// Refuses a method that the target lacks.
    void AfterRead() const;

    /// `value` is passed to a method that takes one argument when the binding gives none.
    void Invoke(const Json& value = {}) const;
};

void InvokeAll(const std::vector<Binding>& bindings, const Json& value = {});

/// Calls a described method of the object by name; false if it has none that takes that many arguments.
bool CallMethod(Object& target, std::string_view method, const std::vector<Json>& arguments);

}  // namespace Ovyn

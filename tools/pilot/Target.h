#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Type.h"

namespace Ovyn {

class SceneObject;

/// A way into the running game: a class name or a quoted scene path, then members and indices.
/// A name that no description has fails the line; something that is not there yet reads as null.
class Target {
public:
    explicit Target(std::string_view text);

    Json Read() const;
    void Write(const Json& value) const;
    /// The last step names the method.
    void Call(const std::vector<Json>& arguments) const;
    /// The scene object that it leads to, or that carries the component it leads to; none otherwise.
    SceneObject* FindObject() const;

    using Step = std::variant<std::string, int>;
    using Visitor = std::function<void(const TypeInfo& type, void* value)>;

private:
    /// Does not call the visitor when something on the way is missing.
    void Walk(std::span<const Step> path, bool write, const Visitor& visit) const;

    std::string text;
    const TypeInfo* rootType = nullptr;  // none for a scene path
    std::string scenePath;
    std::vector<Step> steps;
};

}  // namespace Ovyn

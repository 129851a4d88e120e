#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace Ovyn {

class Scene;
class SceneObject;

/// Scenes and templates as they are written: see docs/content.md. Every error is a JsonError with file and key.
namespace Documents {

/// Answers the object document for a path that is not a template file, such as a model's; none if it has none.
using Source = std::optional<Json> (*)(const std::string& path);
void AddSource(Source source);

/// Whether `use` can name that path.
bool Exists(const std::string& path);
/// The document with every `use` merged in and every "$name" filled.
Json Expand(const Json& document);

/// Builds an object and all below it at the root of a scene that is not live.
SceneObject& BuildObject(Scene& scene, const std::string& name, const Json& document);
/// Builds the objects of the file that the scene is named after.
void BuildScene(Scene& scene);

void ClearCache();

}  // namespace Documents
}  // namespace Ovyn

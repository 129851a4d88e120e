/*
 * Registers the render components by type and offers loaded models as a source of documents.
 */
#include "engine/render/Types.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Movie.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Trail.h"
#include "engine/scene/Documents.h"

namespace Ovyn {
namespace {

std::optional<Json> ModelDocument(const std::string& path) {
    const auto model = Assets::TryLoad<Model>(path);
    // A path that loads no model gives nullopt; otherwise the document is the model's Object.
    return model ? std::optional(model->Object) : std::nullopt;
}

}  // namespace

void RegisterRenderTypes() {
    // A component type that is to be registered by this call has to be in this list.
    RegisterTypes<Atmosphere, Camera, Light, Projector, MeshRenderer, SkinnedMeshRenderer, Terrain, FlatRenderer,
                  LensFlare, ParticleEmitter, Trail, MoviePlayer>();
    Documents::AddSource(ModelDocument);
}

}  // namespace Ovyn

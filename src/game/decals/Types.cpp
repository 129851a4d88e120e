/*
 * Registers the concrete decal components and projectors, rigid and skinned, with the engine;
 * their abstract bases are not in the list.
 */
#include "game/decals/Types.h"

#include "game/decals/components/Decals.h"
#include "game/decals/projectors/DecalProjectorComponent.h"
#include "game/decals/skinned/SkinnedDecals.h"

namespace Ovyn {

void RegisterDecalsTypes() {
    using namespace DecalProjection;
    RegisterTypes<GameDecals, GameDecalsMeshRenderer, GameDecalProjector, GameDecalProjectorGroup, GameSkinnedDecals,
                  GameSkinnedDecalsMeshRenderer, GameSkinnedDecalProjector, GameSkinnedDecalProjectorGroup>();
}

}  // namespace Ovyn

/*
 * Serves the map list from one shared catalogue, loaded on first use. A preview is looked up by
 * scene name through FindMap, while the random choice reads the list directly.
 */
#include "game/profile/setup/GameInstance.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/profile/KeptCatalogue.h"

namespace Ovyn {

void GameInstance::MapInfo::Describe(Description<MapInfo>& type) {
    OVYN_FIELDS(type, MapSceneName, PreviewImg, MapName, Locked);
}

void GameInstance::Describe(Description<GameInstance>& type) {
    OVYN_FIELDS(type, Maps);
}

std::shared_ptr<GameInstance> GameInstance::Instance() {
    return KeptCatalogue<GameInstance>("Game-Instance");
}

const GameInstance::MapInfo* GameInstance::FindMap(std::string_view sceneName) {
    const auto catalogue = Instance();
    if (!catalogue) return nullptr;
    // The result points into the shared list, so it holds only while Maps is not resized.
    const auto map = std::ranges::find(catalogue->Maps, sceneName, &MapInfo::MapSceneName);
    return map == catalogue->Maps.end() ? nullptr : &*map;
}

std::shared_ptr<Sprite> GameInstance::GetMapPreview(std::string_view sceneName) {
    const MapInfo* map = FindMap(sceneName);
    return map ? map->PreviewImg : nullptr;
}

std::string GameInstance::GetRandomMap() {
    const auto catalogue = Instance();
    // Locked maps can be drawn too. An empty list is ruled out before the pick.
    return catalogue && !catalogue->Maps.empty() ? Random::Pick(catalogue->Maps).MapSceneName : "";
}

void GameInstance::OnValidate() {
    // Taken by reference, so that the catalogue's own names are validated and not copies.
    for (MapInfo& map : Maps) map.MapName.OnValidate();
}

}  // namespace Ovyn

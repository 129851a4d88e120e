#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/text/LocalizedString.h"

namespace Ovyn {

class Sprite;

/// The free-roam maps, in the order of the map list: catalogues/Game-Instance.json.
class GameInstance : public Asset {
public:
    struct MapInfo {
        std::string MapSceneName;  ///< Also its identity.
        std::shared_ptr<Sprite> PreviewImg;
        LocalizedString MapName;
        bool Locked = false;  ///< Offline, until a rewarded ad has been watched.

        static void Describe(Description<MapInfo>& type);
    };

    std::vector<MapInfo> Maps;

    static void Describe(Description<GameInstance>& type);

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<GameInstance> Instance();
    /// Each gives none, or an empty name, when there is no such map.
    static const MapInfo* FindMap(std::string_view sceneName);
    static std::shared_ptr<Sprite> GetMapPreview(std::string_view sceneName);
    static std::string GetRandomMap();

    void OnValidate();
};

}  // namespace Ovyn

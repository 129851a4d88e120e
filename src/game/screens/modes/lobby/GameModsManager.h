#pragma once

#include "engine/render/Sprite.h"
#include "game/common/text/LocalizedString.h"
#include "game/profile/KeptCatalogue.h"

namespace Ovyn {

/// The online modes: catalogues/Game-Mods.json.
class GameModsManager : public Asset {
public:
    struct GameMod {
        std::string ModEnumKey;
        LocalizedString ModName;
        std::shared_ptr<Sprite> ButtonImage;
        std::shared_ptr<Sprite> LobbyImage;
        std::shared_ptr<Sprite> LobbyIconImage;  ///< Optional.
        bool IsOnlineOnly = false;
        /// Without a lobby the match starts as soon as the room is joined.
        bool HasLobby = false;
        /// Both counts are of players and bots together.
        int MinimumPlayersCount = 0;
        int MaxPlayersCount = 0;
        std::string MapScene;
        bool StartInCar = false;
        bool BotsAllowed = false;

        static void Describe(Description<GameMod>& type) {
            OVYN_FIELDS(type, ModEnumKey, ModName, ButtonImage, LobbyImage, LobbyIconImage, IsOnlineOnly, HasLobby,
                        MinimumPlayersCount, MaxPlayersCount, MapScene, StartInCar, BotsAllowed);
        }
    };

    /// Entry i is the mode whose `GameMods` number is i + 1.
    std::vector<GameMod> Mods;

    static void Describe(Description<GameModsManager>& type) { OVYN_FIELDS(type, Mods); }

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<GameModsManager> Instance() {
        return replacement ? replacement : KeptCatalogue<GameModsManager>("Game-Mods");
    }
    static void SetInstance(std::shared_ptr<GameModsManager> catalogue) { replacement = std::move(catalogue); }

private:
    static inline std::shared_ptr<GameModsManager> replacement;
};

}  // namespace Ovyn

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

class Sprite;
enum class Badges;

/// The pictures of the players' badges: catalogues/Game-Resources.json.
class GameResources : public Asset {
public:
    std::shared_ptr<Sprite> DefaultPlayerBadge;
    std::vector<std::shared_ptr<Sprite>> PlayerBadges;  ///< By `Badges`.

    static void Describe(Description<GameResources>& type);

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<GameResources> Instance();
    /// None for no badge, and for a number from another player that names none.
    static std::shared_ptr<Sprite> BadgeImage(Badges badge);
};

}  // namespace Ovyn

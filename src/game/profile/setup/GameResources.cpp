/*
 * Finds the picture for a badge number in a shared catalogue, which is looked up by name on each
 * call.
 */
#include "game/profile/setup/GameResources.h"

#include "engine/render/Sprite.h"
#include "game/profile/KeptCatalogue.h"

namespace Ovyn {

void GameResources::Describe(Description<GameResources>& type) {
    OVYN_FIELDS(type, DefaultPlayerBadge, PlayerBadges);
}

std::shared_ptr<GameResources> GameResources::Instance() {
    return KeptCatalogue<GameResources>("Game-Resources");
}

// With four pictures, 0 to 3 give one; -1 and 4 give null, as does a missing catalogue.
std::shared_ptr<Sprite> GameResources::BadgeImage(Badges badge) {
    const auto catalogue = Instance();
    const int index = static_cast<int>(badge);
    return catalogue && index >= 0 && index < std::ssize(catalogue->PlayerBadges) ? catalogue->PlayerBadges[index]
                                                                                  : nullptr;
}

}  // namespace Ovyn

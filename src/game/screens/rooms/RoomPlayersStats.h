#pragma once

#include <optional>
#include <set>

#include "engine/scene/Tween.h"
#include "game/common/ObjectPooler.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn {

class Button;
class Image;
class Label;

/// One player in the room's list. Its id is the player's actor number.
class RoomPlayerListingItem final : public Common::PoolObjectBase {
public:
    Ref<Label> PlayerNameTxt;
    Ref<Label> ScoreTxt;
    Ref<Image> PlayerColorImg;

    static void Describe(Description<RoomPlayerListingItem>& type);

    /// The name is as the player wrote it.
    void Set(const std::string& playerName, int score, const Color& color);
    void UpdateScore(int score);
};

/// The window that lists a free-roam room's players with their drift scores. Anywhere else it removes itself.
class RoomPlayersStats final : public Component {
public:
    Ref<SceneObject> ListParent;
    Ref<SceneObject> ListingTemplate;
    Ref<SceneObject> ScreenRoot;
    Ref<Button> OpenBttn;
    Ref<Button> CloseBttn;

    static void Describe(Description<RoomPlayersStats>& type);

    void Open();
    void Close();
    /// New rows go in by score, highest first, but a newcomer's goes first; rows that exist keep their place.
    void UpdatePlayersList();

private:
    void OnCreate() override;
    void OnStart() override;

    RoomPlayerListingItem* FindRow(int actorNumber) const;
    void ShowPlayer(const Relay::PlayerPtr& player);
    void Welcome(const Relay::PlayerPtr& player);
    void HidePlayer(const Relay::PlayerPtr& player);

    std::optional<Common::ObjectPooler<RoomPlayerListingItem>> listingPool;
    Tween scaling;
    std::set<int> newcomers;  // actors who entered after the list was made and have no row yet
};

}  // namespace Ovyn

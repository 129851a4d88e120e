#pragma once

#include "game/common/Callbacks.h"
#include "game/common/ObjectPooler.h"
#include "game/online/rooms/RoomProperty.h"

namespace Ovyn {

class Button;
class Image;
class Label;
class MultiplayerScreen;
class TextInput;

/// One room in the browser's list. Its id is the room's unique id.
class RoomListingUiElement final : public Common::PoolObjectBase {
public:
    Ref<Label> RoomName;
    Ref<Label> RoomCreatorName;
    Ref<Label> RoomPlayersCounter;
    Ref<Image> LocationImg;
    Ref<SceneObject> PrivateIcon;
    Ref<SceneObject> JoinPublicLabel;
    Ref<SceneObject> Full;
    Ref<Button> JoinBttn;
    Ref<SceneObject> JoinBttnBackground;
    Ref<Image> BackgroundImg;
    Ref<SceneObject> JoinBttnHolder;
    Ref<SceneObject> TxtHolder;
    Ref<SceneObject> PreviewHolder;
    Ref<SceneObject> PinHolder;
    Ref<TextInput> PinInput;

    static void Describe(Description<RoomListingUiElement>& type);

    void SetData(const Relay::RoomProperty& roomProperty);
    void UpdatePlayersCount(int players, int maxPlayers);
    /// The list has two rows to a line: those on the far side are mirrored, and the lines alternate in colour.
    void ChangeLook();
    /// Opens the PIN field, empty and ready for typing.
    void AskForPin();

private:
    void OnCreate() override;

    void OnJoinClicked();
    void OnPinTyped(const std::string& typed);
    int PlaceInList() const;

    Ref<MultiplayerScreen> browser;
    Relay::RoomProperty room;
};

}  // namespace Ovyn

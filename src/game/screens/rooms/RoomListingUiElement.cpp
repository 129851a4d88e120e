/*
 * Fills one pooled row with a room's details and turns a click on it into a request to join.
 * SetData keeps the room that later clicks refer to, and after the first fill the row restyles
 * itself whenever the browser reports a change to the list. A private room opens the PIN field
 * first, and the join goes out once the PIN has its full length.
 */
#include "game/screens/rooms/RoomListingUiElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/common/text/StringExtension.h"
#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/rooms/MultiplayerScreen.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {

void RoomListingUiElement::Describe(Description<RoomListingUiElement>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, RoomName, RoomCreatorName, RoomPlayersCounter, LocationImg, PrivateIcon, JoinPublicLabel, Full,
                JoinBttn, JoinBttnBackground, BackgroundImg, JoinBttnHolder, TxtHolder, PreviewHolder, PinHolder,
                PinInput);
}

void RoomListingUiElement::OnCreate() {
    JoinBttn->OnClick.Subscribe(*this, &RoomListingUiElement::OnJoinClicked);
    PinInput->OnValueChanged.Subscribe(*this, &RoomListingUiElement::OnPinTyped);
}

void RoomListingUiElement::SetData(const Relay::RoomProperty& roomProperty) {
    // The join handlers read this copy, so a row refilled for another room joins that one.
    room = roomProperty;
    ObjectUniqueId = room.RoomUniqueId;
    OneLineText::Show(*RoomName, room.Name);
    OneLineText::Show(*RoomCreatorName, room.CreatorName);
    LocationImg->Sprite = GameInstance::GetMapPreview(room.MapSceneName);
    LocationImg->SetEnabled(LocationImg->Sprite != nullptr);
    SetActive(PrivateIcon, room.IsPrivate);
    SetActive(JoinPublicLabel, !room.IsPrivate);
    // Closes a PIN field that the row's previous room may have left open.
    SetActive(PinHolder, false);
    UpdatePlayersCount(room.PlayersCount, room.PlayersMaxCount);

    // Subscribed on the first fill only: a pooled row is filled many times, and each further
    // subscription would run ChangeLook once more per update.
    if (!browser) {
        browser = Node().GetInParents<MultiplayerScreen>();
        browser->OnRoomsUpdate.Subscribe(*this, &RoomListingUiElement::ChangeLook);
    }
    ChangeLook();
}

void RoomListingUiElement::UpdatePlayersCount(int players, int maxPlayers) {
    if (RoomPlayersCounter) RoomPlayersCounter->SetText(fmt::format("{}/{}", players, maxPlayers));
    const bool isFull = players == maxPlayers;
    SetActive(Full, isFull);
    SetActive(JoinBttn, !isFull);
    // A room that fills up while the player is typing a PIN closes the field along with the
    // button.
    if (isFull) SetActive(PinHolder, false);
}

void RoomListingUiElement::ChangeLook() {
    const int place = PlaceInList();
    const bool isEvenLine = place / 2 % 2 == 0;
    const bool isFarSide = place % 2 == 1;

    BackgroundImg->Color = isEvenLine ? browser->EvenColor : browser->OddColor;
    // Places 0 to 3 get the x and y scales (1, -1), (-1, 1), (1, 1) and (-1, -1), so one picture
    // serves in four orientations.
    const Vec3 flip(isFarSide ? -1 : 1, isEvenLine == isFarSide ? 1 : -1, 1);
    BackgroundImg->Node().SetLocalScale(flip);
    JoinBttnBackground->SetLocalScale(flip);

    // The three moves leave the holders in the order preview, text, button on the near side and
    // button, text, preview on the far side.
    TxtHolder->MakeLastSibling();
    (isFarSide ? PreviewHolder : JoinBttnHolder)->MakeLastSibling();
    (isFarSide ? JoinBttnHolder : PreviewHolder)->SetSiblingIndex(0);
    Frame::Of(*JoinBttn).SetAnchor(isFarSide ? Anchor::Right : Anchor::Left);
    // The PIN field takes the join button's place, so it stands where the button stood.
    if (PinHolder) Frame::Of(*PinHolder).SetAnchor(Frame::Of(*JoinBttn).Anchor());
    RoomName->Alignment = RoomCreatorName->Alignment = isFarSide ? TextAlignment::Right : TextAlignment::Left;
}

void RoomListingUiElement::AskForPin() {
    SetActive(PinHolder, true);
    PinInput->SetTextSilently("");
    PinInput->Focus();
}

void RoomListingUiElement::OnJoinClicked() {
    // Set before the PIN is asked for, so the map is already chosen when OnPinTyped joins.
    GameManager::SelectedMap = room.MapSceneName;
    if (room.IsPrivate) {
        AskForPin();
    } else {
        browser->JoinRoom(room.RoomUniqueId);
    }
}

void RoomListingUiElement::OnPinTyped(const std::string& typed) {
    // Digits are replaced before the length is compared, because size() counts bytes and an
    // Arabic-Indic digit takes two of them in UTF-8.
    const std::string pin = StringExtension::ReplaceAllArabicDigits(typed);
    if (pin.size() == MultiplayerScreen::kPinDigits) browser->JoinRoom(room.RoomUniqueId, pin);
}

// Hidden rows take no room in the list, so they do not count.
int RoomListingUiElement::PlaceInList() const {
    // Counts the active siblings before this row: at sibling index 4 with one hidden row ahead,
    // the place is 3.
    const std::vector<SceneObject*> rows = Node().Parent()->Children();
    return static_cast<int>(
        std::count_if(rows.begin(), rows.begin() + Node().SiblingIndex(), std::mem_fn(&SceneObject::IsActiveSelf)));
}

}  // namespace Ovyn

#pragma once

#include <optional>

#include "game/common/Instancer.h"
#include "game/online/rooms/RoomManagement.h"
#include "game/screens/rooms/RoomListingUiElement.h"

namespace Ovyn {

class LifecycleEvents;
class MapSelectionUi;
class Slider;
class Toggle;

/// The room browser: connects, lists the lobby's free-roam rooms, and takes the player into one that it joins or
/// creates.
class MultiplayerScreen final : public Common::Instancer<MultiplayerScreen> {
public:
    static constexpr std::size_t kPinDigits = 4;

    Ref<SceneObject> RoomsPanel;
    Ref<SceneObject> NoInternet;
    Ref<SceneObject> Connecting;
    Ref<SceneObject> NoRooms;
    Ref<SceneObject> RoomListingParent;
    Ref<SceneObject> RoomListingTemplate;
    Ref<Button> MainCreateRoomButton;
    Ref<Button> JoinRandomBttn;
    Color EvenColor = kWhite;
    Color OddColor = kWhite;

    Ref<LifecycleEvents> CreateRoomPanel;
    Ref<TextInput> RoomNameInput;
    Ref<Slider> PlayerCountSlider;
    Ref<Label> PlayerCountTxt;
    Ref<Toggle> PrivateRoomToggle;
    Ref<TextInput> RoomPinInput;
    Ref<Button> CreateRoomButton;
    Ref<MapSelectionUi> MapSelection;

    /// Raised when rows may have changed places.
    Event<> OnRoomsUpdate;

    static void Describe(Description<MultiplayerScreen>& type);

    /// The server checks the PIN of a private room.
    void JoinRoom(int selectedRoomUId, const std::string& pin = {});
    void RefreshRoomList(const Relay::RoomList& newRooms, const Relay::RoomList& removedRooms,
                         const Relay::RoomList& updatedRooms);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The connection
    Task<> Connect();
    void OnConnected();
    void OnConnectivityChange(bool isConnected);
    void OnConnectionFailure();
    void ShowOffline();

    // Entering a room
    void JoinRandomRoom();
    void OnJoinedRoom();
    void OnJoinFailed();
    void OnCreateFailed();
    void OnPinRejected();
    void CommitToEntering(std::string_view placement, std::string_view analyticsEvent);

    // The list, in MultiplayerScreenList.cpp
    RoomListingUiElement* FindRow(std::int64_t roomUId) const;
    RoomListingUiElement* FindRow(const Relay::RoomInfo& room) const;
    void ShowNewRooms(const Relay::RoomList& newRooms, Relay::RoomList& removedRooms);

    // Creating a room, in MultiplayerScreenCreate.cpp
    void InitCreatePanel();
    void OpenCreatePanel();
    void CloseCreatePanel();
    void ResetCreatePanel();
    void OnCreateFormChange();
    void CreateRoom();
    void CreateRoomForQuickJoin();

    std::optional<Common::ObjectPooler<RoomListingUiElement>> roomListingPool;
    int requestedRoomUId = 0;
    /// Creating and quick-joining clear the back stack, so only a fresh menu can undo them.
    bool isCommitted = false;
};

}  // namespace Ovyn

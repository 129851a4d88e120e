#pragma once

#include "engine/scene/Task.h"
#include "game/common/ObjectPooler.h"
#include "game/play/bots/RoomBots.h"
#include "game/screens/modes/lobby/GameModsManager.h"

namespace Ovyn {

class Button;
class Image;
class Label;
class LanguageSelector;

/// A row of the lobby's list.
class PlayerNameListItem : public Common::PoolObjectBase {
public:
    Ref<Label> NameTxt;
    Ref<Label> NumberTxt;

    static void Describe(Description<PlayerNameListItem>& type);

    /// Both are ready for a label.
    void SetData(const std::string& playerName, const std::string& number) const;
};

/// Marks a button that selects a mode.
class ModUiButton : public Component {
public:
    static void Describe(Description<ModUiButton>&) {}
};

/// The choice of a mode and its lobby: it finds or makes a waiting room, and on the master client fills the free seats
/// with bots and starts the match.
class ModsScreen : public Component {
public:
    static constexpr const char* BotsCountPropKey = RoomBots::kCountKey;

    Ref<SceneObject> NoInternet;
    Ref<SceneObject> Connecting;
    Ref<SceneObject> EventsMainScreen;
    Ref<SceneObject> ModsLobbyRoot;
    Ref<Image> LobbyHeaderImg;
    Ref<LanguageSelector> LobbyHeaderTxt;
    Ref<Image> LobbyIconImg;
    LocalizedString MinimumPlayersFormat;
    Ref<Label> MinimumPlayersTxt;
    Ref<Button> StartBttn;
    /// Turns while seats are free; hidden once the room is full or the match starts.
    Ref<SceneObject> WaitingSign;
    Ref<SceneObject> PlayersListingParent;
    Ref<PlayerNameListItem> PlayerListingItem;
    RoomBots Bots;

    static void Describe(Description<ModsScreen>& type);

    /// By its place in the catalogue.
    void SelectMod(int modIndex);
    void OnJoinedRoom();
    void GeneratePlayersList();
    void AddBot();
    void RemoveBot();
    void StartGame();
    void LeaveGamePopup();
    void LeaveGame();
    static Task<> CoverUntilRoomIsLeft();

    /// Players and bots.
    int TakenSeats() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // ModsScreenConnection.cpp
    template <class Action>
    void ForEachEvent(Action action);
    void ShowOverlays(bool connecting, bool noInternet) const;
    Task<> Connect();
    void OnConnected();
    void OnInternetStateChange(bool isConnected);
    void OnConnectionLost();
    void JoinWaitingRoom();
    void CreateRoom();
    void OnCreateFailed();
    void OnJoinFailed();

    void DressLobby() const;
    void ShowLobby();
    void CloseLobby();
    void RefreshSeats();
    void OnRoomPropsUpdated(const Relay::Properties& changes);
    void OnPlayerEntered();
    void OnMasterSwitched();
    void OnStartPressed();
    void StartAddingBots();
    Routine AddBotsOverTime();

    std::optional<Common::ObjectPooler<PlayerNameListItem>> playersListingPool;
    GameModsManager::GameMod activeMod;
    bool isInLobby = false;
};

}  // namespace Ovyn

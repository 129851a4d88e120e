/*
 * Hands the component classes of the game's screens to RegisterTypes, in groups that roughly
 * follow the screen folders. It has no branches and keeps no state; the work lies in naming the
 * right classes. A new screen component needs its header included above and its name in one of the
 * groups.
 */
#include "game/screens/Types.h"

#include "game/screens/chat/CloudChatManager.h"
#include "game/screens/chat/CloudChatUi.h"
#include "game/screens/chat/InGameRelayChat.h"
#include "game/screens/decals/DecalsPanel.h"
#include "game/screens/garage/CarsPanel.h"
#include "game/screens/garage/CustomizationPanel.h"
#include "game/screens/garage/GarageSideRoom.h"
#include "game/screens/menu/MainMenuController.h"
#include "game/screens/menu/MapSelectionUi.h"
#include "game/screens/menu/PlayScreen.h"
#include "game/screens/modes/king/KingModCrown.h"
#include "game/screens/modes/king/KingModManager.h"
#include "game/screens/modes/king/KingModPlayer.h"
#include "game/screens/modes/lobby/ModsScreen.h"
#include "game/screens/modes/race/RaceModManager.h"
#include "game/screens/modes/race/RaceModPlayer.h"
#include "game/screens/prompts/CarTestDrivePopup.h"
#include "game/screens/prompts/CrossPromoBanner.h"
#include "game/screens/prompts/OutOfFuel.h"
#include "game/screens/prompts/RateUsPopup.h"
#include "game/screens/rooms/MultiplayerScreen.h"
#include "game/screens/rooms/RoomNameLabel.h"
#include "game/screens/rooms/RoomPlayersStats.h"
#include "game/screens/settings/LanguageSettingsController.h"
#include "game/screens/settings/UserNameSettingsController.h"
#include "game/screens/shell/GameLoader.h"
#include "game/screens/shell/PauseScreen.h"
#include "game/screens/shell/SplashScreen.h"
#include "game/screens/shell/SplashVideoPlayer.h"
#include "game/screens/store/BuyButton.h"
#include "game/screens/store/CurrencyHolder.h"
#include "game/screens/store/PlayerBadgePopup.h"
#include "game/screens/store/RewardedAdBttn.h"

namespace Ovyn {

// The classes are template arguments, so a class that is renamed or removed breaks the build here
// instead of going unnoticed until the game runs. Data records are not listed: ChatMessage has a
// Describe too, but is read and written directly as JSON by the chat manager.
void RegisterScreensTypes() {
    RegisterTypes<SplashScreen, SplashVideoPlayer, GameLoader, EnableObject, OnlineObjectRemover, PauseScreen>();
    // SharedTopBar and MapSelectionUiItem have no header of their own among the includes; they
    // come in with another screen's header, so dropping an include can lose more than the class it
    // is named after.
    RegisterTypes<MainMenuController, SharedTopBar, PlayScreen, MapSelectionUi, MapSelectionUiItem>();
    RegisterTypes<CarCustomization::DecalsPanel, CarCustomization::DecalUiItem, CarCustomization::DecalManipulator>();
    RegisterTypes<SplashScreen, SplashVideoPlayer, MapSelectionUi, MapSelectionUiItem>();
    RegisterTypes<CarsPanel, CarListingItem, CarListingItem2, CarSkinTextureListingItem, CustomizationPanel>();
    RegisterTypes<GarageSideRoom>();
    RegisterTypes<CurrencyHolder, BuyButton, RewardedAdBttn, PlayerBadgePopup>();
    RegisterTypes<LanguageSettingsController, UserNameSettingsController>();
    RegisterTypes<MultiplayerScreen, RoomListingUiElement, RoomNameLabel, RoomPlayersStats, RoomPlayerListingItem>();
    RegisterTypes<OutOfFuel, CarTestDrivePopup, RateUsPopup, CrossPromoBanner, CrossPromoBannersSwitcher>();
    RegisterTypes<RateUsPopup, CrossPromoBanner, CrossPromoBannersSwitcher>();
    RegisterTypes<ModsScreen, ModUiButton, PlayerNameListItem>();
    RegisterTypes<KingModManager, KingModCrown, KingModPlayer, RaceModManager, RaceModPlayer>();
    // The chat classes are spread over namespaces: ChatBttn sits directly in Ovyn, while the
    // others need their qualifiers.
    RegisterTypes<Cloud::Social::CloudChatManager, Cloud::Social::CloudChatUi, ChatBttn, Common::Chat::ChatUIItem,
                  Common::Chat::InGameRelayChat>();
}

}  // namespace Ovyn

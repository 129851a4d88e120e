#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Ovyn {

class Button;
class MapSelectionUi;
class SnapView;

/// Leads to the offline maps, the room browser and the modes, and carries the promotions.
class PlayScreen : public Component {
public:
    Ref<Button> OfflineModeBttn;
    Ref<Button> OnlineModeBttn;
    Ref<Button> ModsBttn;
    Ref<Button> VIPButton;
    Ref<SceneObject> MainBttnsScreen;
    Ref<MapSelectionUi> OfflineMapSelection;
    Ref<SceneObject> ModsScreen;
    Ref<SceneObject> OnlineRootScreen;
    Ref<SceneObject> OnlineRoomsList;
    Ref<SceneObject> OnlineCreateRoomScreen;
    Ref<SceneObject> ConnectingOverlay;
    Ref<SceneObject> NoInternetOverlay;
    Ref<SnapView> Carousel;

    static void Describe(Description<PlayScreen>& type);

    static void PlayOffline(const std::string& mapSceneName);
    void PlayOnline();
    /// From the last panel back to the first.
    void NextSlider();

private:
    void OnCreate() override;

    void OpenMapList();
    void OpenMods();
    static void OfferBadge();
    /// Shows the page in place of the mode buttons until the next back action.
    void OpenPage(SceneObject* page, std::function<void()> onBack = {});
};

}  // namespace Ovyn

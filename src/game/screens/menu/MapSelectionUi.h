#pragma once

#include <string>
#include <vector>

#include "game/common/Callbacks.h"
#include "game/common/Instancer.h"
#include "game/common/text/LocalizedString.h"

namespace Ovyn {

class Button;
class Image;
class LanguageSelector;

/// One map of a list. A tap on a locked one plays the ad that unlocks it; the next tap chooses it.
class MapSelectionUiItem : public Component {
public:
    Ref<Image> Preview;
    Ref<LanguageSelector> Label;
    Ref<Button> Bttn;
    bool IsDefault = false;  ///< Marked when the list is shown.
    Ref<SceneObject> Selected;
    Ref<SceneObject> Locked;

    static void Describe(Description<MapSelectionUiItem>& type);

    void Set(std::shared_ptr<Sprite> preview, const LocalizedString& localizedLabel, bool locked, VoidCallback onClick);

private:
    void OnEnable() override;

    void Unlock(const std::string& map);
    void Mark();

    static inline Ref<MapSelectionUiItem> currentSelected;

    bool isLocked = false;
};

/// A list of the free-roam maps.
class MapSelectionUi : public Common::Instancer<MapSelectionUi> {
public:
    Ref<SceneObject> MapsListParent;
    Ref<MapSelectionUiItem> MapSelectionUiTemplate;
    std::string SelectedMap;  ///< The scene name of the map chosen last; at first, of the first map.
    StringCallback OnSelect;

    static void Describe(Description<MapSelectionUi>& type);

    void Init(StringCallback onSelect);

    /// By the map's Arabic name. Only a map that the catalogue marks as locked is offered locked.
    static bool IsMapLocked(std::string_view map);
    static void SetIsMapLocked(std::string_view map, bool value);

private:
    void Choose(const MapSelectionUiItem& chosen, const std::string& sceneName);

    std::vector<Ref<MapSelectionUiItem>> tiles;
};

}  // namespace Ovyn

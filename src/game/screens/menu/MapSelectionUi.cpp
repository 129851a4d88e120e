/*
 * Builds one tile for each map in the catalogue and tracks which is chosen. A tap on an open tile
 * marks it and reports its scene through Choose, while a tap on a locked one offers a rewarded ad
 * that unlocks it. Locks are saved in the preferences under the map's name.
 */
#include "game/screens/menu/MapSelectionUi.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/LanguageSelector.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/setup/GameInstance.h"

namespace Ovyn {
namespace {

std::string LockKey(std::string_view map) {
    return fmt::format("__{}_UU", map);
}

// The first text serves as the map's name in lock keys and events whatever language is chosen.
// Changing that text changes the key, and the map then reads as locked again.
std::string ArabicOf(const LocalizedString& name) {
    return name.Text.empty() ? "" : name.Text.front();
}

}  // namespace

void MapSelectionUiItem::Describe(Description<MapSelectionUiItem>& type) {
    OVYN_FIELDS(type, Preview, Label, Bttn, IsDefault, Selected, Locked);
    OVYN_STATE(type, isLocked);
}

void MapSelectionUiItem::Set(std::shared_ptr<Sprite> preview, const LocalizedString& localizedLabel, bool locked,
                             VoidCallback onClick) {
    Label->Text = localizedLabel.GetAllFixed();
    Preview->Sprite = std::move(preview);
    // A tile without a lock object is never locked, whatever the caller asks for.
    isLocked = locked && Locked;
    SetActive(Locked, isLocked);
    Bttn->OnClick.Subscribe(*this, [this, map = ArabicOf(localizedLabel), onClick] {
        // Read at the time of the tap, so Unlock takes effect without a new subscription.
        // Unlocking does not choose the map; that takes another tap.
        if (isLocked) {
            Ads::AdsHelper::ShowRewardedByOrder("unlock_map_" + map, TiedTo(*this, [this, map] { Unlock(map); }));
            return;
        }
        Mark();
        AnalyticsMan::LogEvent("select_map_" + map);
        if (onClick) onClick();
    });
}

void MapSelectionUiItem::OnEnable() {
    SetActive(Selected, false);
    if (IsDefault) Mark();
}

void MapSelectionUiItem::Unlock(const std::string& map) {
    isLocked = false;
    SetActive(Locked, false);
    MapSelectionUi::SetIsMapLocked(map, false);
}

void MapSelectionUiItem::Mark() {
    if (!Selected) return;
    // The old mark goes off before the new one comes on. In the other order, tapping the tile that
    // is already marked would leave it without a mark.
    if (currentSelected) SetActive(currentSelected->Selected, false);
    Selected->SetActive(true);
    currentSelected = this;
}

void MapSelectionUi::Describe(Description<MapSelectionUi>& type) {
    OVYN_FIELDS(type, MapsListParent, MapSelectionUiTemplate);
    OVYN_STATE(type, SelectedMap, tiles);
}

void MapSelectionUi::Init(StringCallback onSelect) {
    OnSelect = std::move(onSelect);
    const auto catalogue = GameInstance::Instance();
    // A second call replaces only the callback and keeps the tiles.
    if (!catalogue || !tiles.empty()) return;

    for (const GameInstance::MapInfo& map : catalogue->Maps) {
        auto& tile = *Instantiate(MapSelectionUiTemplate->Node(), {.Parent = MapsListParent}).Get<MapSelectionUiItem>();
        // Only the first tile finds the list empty, so it must be added to `tiles` after this. Its
        // map is selected without a call to OnSelect.
        tile.IsDefault = tiles.empty();
        if (tile.IsDefault) SelectedMap = map.MapSceneName;
        // A map is locked only if the catalogue locks it and no unlock has been saved.
        tile.Set(map.PreviewImg, map.MapName, map.Locked && IsMapLocked(ArabicOf(map.MapName)),
                 [this, &tile, scene = map.MapSceneName] { Choose(tile, scene); });
        tile.Node().SetActive(true);
        tiles.emplace_back(tile);
    }
}

// A map with nothing saved counts as locked, through the default of 1.
bool MapSelectionUi::IsMapLocked(std::string_view map) {
    return Preferences::GetInt(LockKey(map), 1) == 1;
}

void MapSelectionUi::SetIsMapLocked(std::string_view map, bool value) {
    Preferences::SetInt(LockKey(map), value);
}

// The chosen tile becomes the default, so that the list shows the right mark when it is shown again.
void MapSelectionUi::Choose(const MapSelectionUiItem& chosen, const std::string& sceneName) {
    for (const Ref<MapSelectionUiItem>& tile : tiles) tile->IsDefault = tile == &chosen;
    SelectedMap = sceneName;
    if (OnSelect) OnSelect(SelectedMap);
}

}  // namespace Ovyn

/*
 * Connects a tap on a list entry to its mark and its callback. A tap runs Select, which lets the
 * subclass move the mark and then calls what SetContents stored. The last marked entry is kept in
 * static state, so marking a new one can clear the old.
 */
#include "game/screens/garage/ListingItems.h"

#include "engine/ui/Image.h"
#include "game/widgets/OwnButton.h"

namespace Ovyn {

void ListingItem::Describe(Description<ListingItem>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, PreviewImage);
}

// The mark moves before the callback runs. Unselecting never calls back.
void ListingItem::Select(bool selected) {
    MarkAsSelected(selected);
    if (selected && onSelectCallback) onSelectCallback();
}

void ListingItem::OnCreate() {
    OnOwnButtonClick(*this, [this] { Select(true); });
}

void ListingItem::SetContents(std::shared_ptr<Sprite> previewImage, VoidCallback onSelect) {
    PreviewImage->Sprite = std::move(previewImage);
    onSelectCallback = std::move(onSelect);
}

void CarEntry::Describe(Description<CarEntry>& type) {
    type.Base<ListingItem>();
    OVYN_FIELDS(type, CarId, Border, Locked);
}

void CarEntry::SetData(const std::string& carId, std::shared_ptr<Sprite> previewImage, bool isOwned,
                       VoidCallback onSelect) {
    CarId = carId;
    SetActive(Locked, !isOwned);
    SetContents(std::move(previewImage), std::move(onSelect));
}

void CarEntry::MarkAsSelected(bool selected) {
    ShowMark(selected);
    // LastMarked is separate for carousel and grid, so each keeps its own mark. The entry is
    // recorded even when `selected` is false, and the previous one is cleared either way.
    CarEntry* before = std::exchange(LastMarked(), this);
    if (before && before != this) before->ShowMark(false);
}

// An entry of the grid is created when the grid first opens, and may have been marked long before.
void CarEntry::OnCreate() {
    ListingItem::OnCreate();
    ShowMark(isMarked);
}

void CarEntry::ShowMark(bool marked) {
    isMarked = marked;
    SetActive(Border, marked);
}

void CarSkinTextureListingItem::Describe(Description<CarSkinTextureListingItem>& type) {
    type.Base<ListingItem>();
    OVYN_FIELDS(type, Selected);
}

void CarSkinTextureListingItem::SetData(const std::string&, std::shared_ptr<Sprite> previewImage, bool isOwned,
                                        VoidCallback onSelect) {
    SetActive(Selected, !isOwned);
    SetContents(std::move(previewImage), std::move(onSelect));
}

void CarSkinTextureListingItem::MarkAsSelected(bool selected) {
    SetActive(Selected, selected);
    CarSkinTextureListingItem* before = std::exchange(lastMarked, this);
    // Unlike in CarEntry, the previous entry loses its mark only when this one gains it.
    if (selected && before && before != this) SetActive(before->Selected, false);
}

}  // namespace Ovyn

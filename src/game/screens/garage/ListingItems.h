#pragma once

#include <memory>
#include <string>

#include "game/common/Callbacks.h"
#include "game/common/ObjectPooler.h"

namespace Ovyn {

class Image;

/// An entry of one of the car browser's lists: a picture on a button.
class ListingItem : public Common::PoolObjectBase {
public:
    Ref<Image> PreviewImage;

    static void Describe(Description<ListingItem>& type);

    /// Marks the entry, and runs its tap callback when `selected`.
    void Select(bool selected);
    virtual void MarkAsSelected(bool selected) = 0;

protected:
    void OnCreate() override;
    void SetContents(std::shared_ptr<Sprite> previewImage, VoidCallback onSelect);

private:
    VoidCallback onSelectCallback;
};

/// A car in a list, of which one entry at a time is marked.
class CarEntry : public ListingItem {
public:
    std::string CarId;
    Ref<Image> Border;
    Ref<SceneObject> Locked;

    static void Describe(Description<CarEntry>& type);

    void SetData(const std::string& carId, std::shared_ptr<Sprite> previewImage, bool isOwned, VoidCallback onSelect);
    void MarkAsSelected(bool selected) override;

private:
    virtual Ref<CarEntry>& LastMarked() const = 0;

    void OnCreate() override;
    void ShowMark(bool marked);

    bool isMarked = false;
};

/// In the carousel.
class CarListingItem : public CarEntry {
    Ref<CarEntry>& LastMarked() const override { return lastMarked; }

    static inline Ref<CarEntry> lastMarked;
};

/// In the grid.
class CarListingItem2 : public CarEntry {
    Ref<CarEntry>& LastMarked() const override { return lastMarked; }

    static inline Ref<CarEntry> lastMarked;
};

class CarSkinTextureListingItem : public ListingItem {
public:
    Ref<SceneObject> Selected;

    static void Describe(Description<CarSkinTextureListingItem>& type);

    void SetData(const std::string& carId, std::shared_ptr<Sprite> previewImage, bool isOwned, VoidCallback onSelect);
    void MarkAsSelected(bool selected) override;

private:
    static inline Ref<CarSkinTextureListingItem> lastMarked;
};

}  // namespace Ovyn

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Instancer.h"
#include "game/profile/GameCars.h"
#include "game/profile/PlayerData.h"
#include "game/screens/garage/ListingItems.h"
#include "game/screens/menu/MainMenuController.h"

namespace Ovyn {

class BuyButton;
class EndlessList;

/// The main menu's car browser and shop. It lists every car twice, in a carousel and in a grid, has the chosen one
/// built on the garage's spawn point, and offers to drive it or to buy it.
class CarsPanel : public Common::Instancer<CarsPanel> {
public:
    using CarCustomData = CarCustomization::CarCustomData;

    /// The skins of the car that is shown.
    class SkinTexturesUi {
    public:
        Ref<SceneObject> HolderRoot;
        Ref<SceneObject> ListingParent;
        Ref<CarSkinTextureListingItem> ListingPrefab;

        static void Describe(Description<SkinTexturesUi>& type);

        void Init();
        /// Also applies `selectedSkin`; a negative one counts as the first.
        void Show(const CarInfo& car, int selectedSkin);

    private:
        std::optional<Common::ObjectPooler<CarSkinTextureListingItem>> pool;
    };

    /// A copy of the selected owned car: what the play scene spawns. It outlives the menu.
    static std::shared_ptr<PlayerCar>& CurrentCar;

    Ref<Button> NextCarBttn;
    Ref<Button> PreviousCarBttn;
    Ref<BuyButton> BuyBttn;
    Ref<SceneObject> PlayBttn;
    Ref<SceneObject> GarageBttn;
    Ref<EndlessList> InfiniteScroll;
    Ref<SceneObject> ListingParent;
    Ref<SceneObject> ListingItem;
    SkinTexturesUi SkinTextures;
    Ref<Button> OpenCarsGridBttn;
    MainMenuController::UIScreen CarsGridScreen;
    Ref<CarListingItem2> PremiumCarPrefab;
    Ref<SceneObject> PremiumCarsParent;
    Ref<CarListingItem2> NormalCarPrefab;
    Ref<SceneObject> NormalCarsParent;

    /// The saved car has been selected and the carousel has come to rest.
    bool IsInitialized = false;
    /// In the catalogue, of the car that is shown.
    int CurrentCarIndex = -1;
    /// The carousel's entries, in catalogue order.
    std::optional<Common::ObjectPooler<CarListingItem>> ListingPool;

    static void Describe(Description<CarsPanel>& type);

    /// Shows the catalogue's car `index`, whose carousel entry is `item`. `autoUnlock` lends it for a test drive.
    /// Does nothing while another car is being built.
    Task<> OnCarSelected(CarInfo carInfo, int index, Ref<CarListingItem> item, bool autoUnlock);
    void NextCar() { Step(1, "next_car_bttn"); }
    void PreviousCar() { Step(-1, "previous_car_bttn"); }
    /// Adds the car to the profile, for good or until the next start, and selects it.
    void UnlockCar(const CarInfo& carInfo, const CarCustomData& carCustomData, CarListingItem* item, bool isTemp);
    /// `index` is its place in the profile.
    void SetCurrentCar(const PlayerCar& playerCar, int index);

private:
    void OnCreate() override;

    Task<> StartUp();
    void FillLists();
    void AddEntries(const CarInfo& car, int index, Common::ObjectPooler<CarListingItem2>& gridPool);
    CarListingItem* FindSavedCarEntry() const;
    void OpenGrid();
    void Step(int direction, const char* event);
    void ScrollTo(const CarListingItem& item);
    bool IsBusy() const;

    /// `UnlockCar` without the saving, which is left to the caller.
    void AddToProfile(const CarInfo& carInfo, const CarCustomData& carCustomData, CarListingItem* item, bool isTemp);
    /// `SetCurrentCar` without the saving.
    void Select(const PlayerCar& playerCar, int index);

    Task<bool> BuildCar(std::string carId, std::shared_ptr<CarCustomData> record);
    void OfferForSale(const CarInfo& car, std::shared_ptr<CarCustomData> record, Ref<CarListingItem> item);
    void ShowOwnerButtons(bool isOwned) const;

    std::vector<Ref<CarListingItem2>> gridEntries;
    bool isLoadingCar = false;
    /// Bring the selected entry into view when the selection finishes.
    bool snap = false;
    /// The selected car's id after the last finished selection; empty before the first.
    std::string syncedCarFullUid;
};

}  // namespace Ovyn

/*
 * Fills a carousel and a grid from the car catalogue and carries a choice made in either through
 * building, selecting, lending or buying. A click in either list leads to OnCarSelected, which
 * waits for BuildCar and then brings the buttons, the skins and the profile into line with the new
 * car. Gifts, loans and purchases all end in AddToProfile, and their callers see to the saving. An
 * index means the same car in the catalogue and in the carousel's pool, so the lists have to be
 * filled before a saved car is looked up or a step is taken.
 */
#include "game/screens/garage/CarsPanel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/values/Extensions.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/CarSpawner.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/store/BuyButton.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {
namespace {

constexpr float kScrollSeconds = 0.22f;
// Longer than kScrollSeconds, so the scroll that StartUp begins just before this wait has time to
// end before IsInitialized is set.
constexpr float kSettleSeconds = 0.5f;
constexpr int kSkinEntriesInAdvance = 5;

// The empty list is static because a reference is returned: callers can loop over it when there is
// no GameCars instance, and it outlives the call.
const std::vector<CarInfo>& Catalogue() {
    static const std::vector<CarInfo> kNoCars;
    const auto cars = GameCars::Instance();
    return cars ? cars->CarList : kNoCars;
}

CarCustomization::CarCustomization* ShownCar() {
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    return spawner ? spawner->CurrentCar.Get() : nullptr;
}

template <class Entry>
Entry& TakeEntry(Common::ObjectPooler<Entry>& pool, const std::string& carId) {
    // The unique id is a hash of the car's id, so a car's carousel entry and grid entry get the
    // same one. Moving each entry to the end keeps the siblings in the order in which they were
    // taken, which is catalogue order.
    Entry& entry = *Ref(pool.GetObject());
    entry.ObjectUniqueId = static_cast<std::int64_t>(std::hash<std::string>()(carId));
    entry.Node().Name = carId;
    entry.Node().MakeLastSibling();
    return entry;
}

// `skin` must be an index into `info.SkinTextures`; nothing is checked here. A skin can be tried
// on a car that is not owned, but it is saved only for one in the profile.
void ApplySkin(const CarInfo& info, int skin) {
    auto* car = ShownCar();
    if (!car) return;
    car->SetSkinTexture(GameCars::GetSkinTexture(info.SkinTextures[skin]));
    car->CarCustomData->SkinTextureIndex = skin;
    if (DataManager::OwnsACar(info.CarId)) car->SaveAll();
}

}  // namespace

// A reference, not a second pointer: assigning to it in Select changes what CarSpawner holds.
std::shared_ptr<PlayerCar>& CarsPanel::CurrentCar = CarSpawner::SelectedCar;

void CarsPanel::SkinTexturesUi::Describe(Description<SkinTexturesUi>& type) {
    OVYN_FIELDS(type, HolderRoot, ListingParent, ListingPrefab);
}

void CarsPanel::SkinTexturesUi::Init() {
    HolderRoot->SetActive(false);
    pool.emplace(&ListingPrefab->Node(), kSkinEntriesInAdvance, ListingParent);
    pool->NewObjectsAsFirstSibling = false;
}

void CarsPanel::SkinTexturesUi::Show(const CarInfo& car, int selectedSkin) {
    HolderRoot->SetActive(!car.SkinTextures.empty());
    if (!pool) return;
    pool->ResetAllPooledObjects();
    for (int skin = 0; skin < std::ssize(car.SkinTextures); ++skin) {
        // Previews may be fewer than skins. With the override on, 3 previews and 5 skins, skins 0
        // to 2 show their previews and skins 3 and 4 fall back to their own textures.
        const bool hasPreview = car.OverrideSkinPreviews && skin < std::ssize(car.SkinTexturesPreviews);
        const std::string& preview = hasPreview ? car.SkinTexturesPreviews[skin] : car.SkinTextures[skin];
        pool->GetObject()->SetData("", GameCars::GetCarPreview(preview), true, [car, skin] { ApplySkin(car, skin); });
    }
    const std::vector<CarSkinTextureListingItem*> entries = pool->GetAllActive();
    // Entries were taken in skin order, so the position is the skin's index. A saved -1 becomes 0,
    // while an index past the last skin, or a car without skins, selects nothing.
    if (const int skin = std::max(selectedSkin, 0); skin < std::ssize(entries)) entries[skin]->Select(true);
}

void CarsPanel::Describe(Description<CarsPanel>& type) {
    OVYN_FIELDS(type, NextCarBttn, PreviousCarBttn, BuyBttn, PlayBttn, GarageBttn, InfiniteScroll, ListingParent,
                ListingItem, SkinTextures, OpenCarsGridBttn, CarsGridScreen, PremiumCarPrefab, PremiumCarsParent,
                NormalCarPrefab, NormalCarsParent);
    OVYN_STATE(type, IsInitialized, CurrentCarIndex, isLoadingCar, syncedCarFullUid);
    type.Property("CurrentCar", [] { return CurrentCar; });
}

// The car and the entry are taken by value because the coroutine goes on after its caller has
// returned, when references could be dangling.
Task<> CarsPanel::OnCarSelected(CarInfo carInfo, int index, Ref<CarListingItem> item, bool autoUnlock) {
    // Choosing the shown car again is ignored, except for a loan, which has work to do even when
    // that car is already on screen.
    if (IsBusy() || (index == CurrentCarIndex && !autoUnlock)) co_return;
    CurrentCarIndex = index;
    // Until the car is built nothing on screen may act on the one before it: neither buy it nor open its garage.
    BuyBttn->Hide();
    ShowOwnerButtons(false);
    std::shared_ptr<PlayerCar> owned;
    int profileIndex = -1;
    const bool isOwned = DataManager::OwnsACar(carInfo.CarId, owned, profileIndex);
    const bool isGift = !isOwned && GameCars::IsIncludedCar(carInfo.CarId);
    // An owned car is built from its own record in the profile, with the changes saved there; any
    // other car starts from its default.
    const auto record =
        isOwned ? owned->CustomData : CarCustomization::CarDefaultCustomData::GetCustomData(carInfo.CarId);
    const bool wasBuilt = co_await BuildCar(carInfo.CarId, record);

    // A car about to be lent is not for sale: bought in the frame before the loan, it would be in the profile twice.
    if (isOwned || isGift || autoUnlock) {
        BuyBttn->Hide();
    } else {
        OfferForSale(carInfo, record, item);
    }
    ShowOwnerButtons(isOwned);
    // After a failed build the profile keeps its former selection, though the panel already counts
    // this car as the shown one.
    if (isOwned && wasBuilt) SetCurrentCar(*owned, profileIndex);
    SkinTextures.Show(carInfo, record->SkinTextureIndex);
    // The exchange stands first so that it runs even when `autoUnlock` alone would settle the
    // test; otherwise a stale `snap` would scroll after some later selection.
    if ((std::exchange(snap, false) || autoUnlock) && item) ScrollTo(*item);

    const bool isFirstSelection = syncedCarFullUid.empty();
    if (!isFirstSelection) co_await EndOfFrame();
    syncedCarFullUid = DataManager::Data().SelectedCarId();
    // While no id has been recorded yet, the selection ends here: nothing is unlocked or saved
    // below.
    if (isFirstSelection) co_return;
    // Ownership is asked again because the build and the frame's wait lie between this and the
    // first answer. A gift is added for good, even when `autoUnlock` is set too; any other car
    // comes in as temporary.
    if ((isGift || autoUnlock) && !DataManager::OwnsACar(carInfo.CarId)) {
        UnlockCar(carInfo, *record, item, !isGift);
    } else {
        DataManager::SaveData();
    }
}

void CarsPanel::UnlockCar(const CarInfo& carInfo, const CarCustomData& carCustomData, CarListingItem* item,
                          bool isTemp) {
    AddToProfile(carInfo, carCustomData, item, isTemp);
    DataManager::SaveData();
}

void CarsPanel::AddToProfile(const CarInfo& carInfo, const CarCustomData& carCustomData, CarListingItem* item,
                             bool isTemp) {
    ShowOwnerButtons(true);
    PlayerData& profile = DataManager::Data();
    // The profile gets its own copy of the record, so it does not share one with the caller.
    // AddCar's result is the car's place in the profile, not in the catalogue.
    const int index = profile.AddCar(
        std::make_shared<PlayerCar>(PlayerCar{carInfo.CarId, CarCustomData::Copy(carCustomData), isTemp}));
    Select(*profile.PlayerCars[index], index);

    for (const CarListingItem2* entry : gridEntries) {
        if (entry && entry->CarId == carInfo.CarId) SetActive(entry->Locked, false);
    }
    if (item) {
        SetActive(item->Locked, false);
        item->Select(true);
    }
    BuyBttn->Hide();
}

void CarsPanel::SetCurrentCar(const PlayerCar& playerCar, int index) {
    Select(playerCar, index);
    DataManager::SaveData();
}

void CarsPanel::Select(const PlayerCar& playerCar, int index) {
    CurrentCar = PlayerCar::Copy(playerCar);
    DataManager::Data().SelectedCarIndex = index;
    // Read after the index has been set, so that the id noted is that of the new selection.
    syncedCarFullUid = DataManager::Data().SelectedCarId();
}

void CarsPanel::OnCreate() {
    Instancer::OnCreate();
    if (!IsInitialized) StartUp();
}

Task<> CarsPanel::StartUp() {
    Common::PlayerSpawnPoints::SetActiveSpawnPoint(0);
    SkinTextures.Init();
    FillLists();
    OpenCarsGridBttn->OnClick.Subscribe(*this, &CarsPanel::OpenGrid);
    NextCarBttn->OnClick.Subscribe(*this, &CarsPanel::NextCar);
    PreviousCarBttn->OnClick.Subscribe(*this, &CarsPanel::PreviousCar);
    const Ref<CarListingItem> saved = FindSavedCarEntry();
    // Has to be set before Select, since the selection it starts uses the flag up when it
    // finishes.
    snap = saved != nullptr;
    if (saved) saved->Select(true);

    co_await EndOfFrame();
    InfiniteScroll->Init();
    co_await EndOfFrame();
    // A scroll of its own, now that the carousel has been set up; the one asked for by `snap`
    // comes whenever the car's build ends.
    if (saved) ScrollTo(*saved);
    co_await Seconds(kSettleSeconds);
    co_await EndOfFrame();
    IsInitialized = true;
}

void CarsPanel::FillLists() {
    const std::vector<CarInfo>& cars = Catalogue();
    const int count = static_cast<int>(cars.size());
    // An empty catalogue can mean that there is no GameCars instance, so the instance is used only
    // when there are cars.
    const int included = cars.empty() ? 0 : static_cast<int>(GameCars::Instance()->IncludedCars.size());
    ListingPool.emplace(ListingItem, count, ListingParent);
    Common::ObjectPooler<CarListingItem2> premiumPool(&PremiumCarPrefab->Node(), included, PremiumCarsParent);
    Common::ObjectPooler<CarListingItem2> normalPool(&NormalCarPrefab->Node(), count, NormalCarsParent);
    // Cars that are not available get entries too. Leaving them out would shift the later ones,
    // and `PooledObjects[i]` would no longer belong to `cars[i]`.
    for (int i = 0; i < count; ++i) AddEntries(cars[i], i, cars[i].IsPremium ? premiumPool : normalPool);

    // Not before all are taken: the pool would hand a hidden entry out again.
    for (int i = 0; i < count; ++i) SetActive(ListingPool->PooledObjects[i], cars[i].IsAvailableInGame);
}

void CarsPanel::AddEntries(const CarInfo& car, int index, Common::ObjectPooler<CarListingItem2>& gridPool) {
    if (!ListingPool) return;
    const bool isOwned = DataManager::OwnsACar(car.CarId);
    const Ref<CarListingItem> inCarousel = TakeEntry(*ListingPool, car.CarId);
    const Ref<CarListingItem2> inGrid = gridEntries.emplace_back(TakeEntry(gridPool, car.CarId));
    // The callbacks hold copies of the car and its index, as they run long after this call. Each
    // also marks the car's entry in the other list, so that both show the same choice.
    inCarousel->SetData(car.CarId, car.PreviewImage(), isOwned, [=, this] {
        OnCarSelected(car, index, inCarousel, false);
        inGrid->MarkAsSelected(true);
    });
    inGrid->SetData(car.CarId, car.PreviewImage(), isOwned, [=, this] {
        // The carousel may be standing far from a car picked in the grid, so it is told to scroll
        // there.
        snap = true;
        OnCarSelected(car, index, inCarousel, false);
        inCarousel->MarkAsSelected(true);
        // Runs the action that OpenGrid registered, which closes the grid and brings the main bar
        // back.
        BackManager::PerformBack();
    });
}

CarListingItem* CarsPanel::FindSavedCarEntry() const {
    if (!ListingPool) return nullptr;
    const std::string saved = DataManager::Data().SelectedCarId();
    for (CarListingItem* entry : ListingPool->PooledObjects) {
        if (entry->CarId == saved) return entry;
    }
    return nullptr;
}

void CarsPanel::OpenGrid() {
    CarsGridScreen.Root->SetActive(true);
    MainMenuController::Instance()->TopBar->ShowTitleBack(CarsGridScreen.Title.GetValueFixed());
    BackManager::RegisterBack(TiedTo(*this, [this] {
        CarsGridScreen.Root->SetActive(false);
        MainMenuController::Instance()->TopBar->ShowMainBar();
    }));
}

void CarsPanel::Step(int direction, const char* event) {
    if (isLoadingCar || !ListingPool) return;
    const std::vector<CarInfo>& cars = Catalogue();
    const int count = static_cast<int>(cars.size());
    // With 5 cars and none shown yet (-1), a step back starts from 0 and gives (0 - 1 + 5) % 5 =
    // 4, the last car; from -1 it would give 3. A step forward from -1 gives 0 as it is.
    int index = CurrentCarIndex < 0 && direction < 0 ? 0 : CurrentCarIndex;
    // One round at most, so the search ends even if no car is available; then nothing is selected
    // and no event is logged.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        if (!cars[index].IsAvailableInGame) continue;
        snap = true;
        ListingPool->PooledObjects[index]->Select(true);
        return AnalyticsMan::LogEvent(event);
    }
}

void CarsPanel::ScrollTo(const CarListingItem& item) {
    // In the middle of the carousel, which is as wide as the screen leaves it.
    const Vec2 middle(Frame::Of(*InfiniteScroll).Extent().x / 2, 0);
    const Vec2 position = Extensions::GetItemAnchoredPosition(*InfiniteScroll, &Frame::Of(item), middle);
    Frame& content = *InfiniteScroll->Content;
    InfiniteScroll->StopMovement();
    // An earlier tween still running would pull the content towards its own target at the same
    // time.
    Tween::StopAll(content);
    Tween::To(
        content, [&content] { return content.Position(); }, [&content](Vec2 at) { content.SetPosition(at); }, position,
        kScrollSeconds);
}

bool CarsPanel::IsBusy() const {
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    // The panel's own flag covers builds started here, the spawner's those started elsewhere.
    return isLoadingCar || (spawner && spawner->IsLoadingCar);
}

Task<bool> CarsPanel::BuildCar(std::string carId, std::shared_ptr<CarCustomData> record) {
    isLoadingCar = true;
    bool wasBuilt = false;
    try {
        const Common::SpawnPoint point = Common::PlayerSpawnPoints::ActiveSpawnPoint;
        wasBuilt =
            co_await CarSpawner::Instance()->CreatePlayerCar(carId, point.CarPoint, point.CharacterPoint, record, true);
    } catch (const std::exception& error) {
        LogEscaped(this, error);
    }
    // Reached after a caught exception as well; a flag left set would block further selections and
    // steps.
    isLoadingCar = false;
    co_return wasBuilt;
}

void CarsPanel::OfferForSale(const CarInfo& car, std::shared_ptr<CarCustomData> record, Ref<CarListingItem> item) {
    // The price is saved with the car it bought, in one write.
    const auto onBought = [=, this] {
        AddToProfile(car, *record, item, false);
        AnalyticsMan::LogEvent("buy_car_bought", "car_id", car.CarId);
    };
    const auto onClick = [id = car.CarId] { AnalyticsMan::LogEvent("buy_car", "car_id", id); };
    BuyBttn->Show(car.Pricing.Price, car.Pricing.Price / GameManager::VideoCurrencyExchangeRate, onBought, onClick);
}

void CarsPanel::ShowOwnerButtons(bool isOwned) const {
    const auto* car = ShownCar();
    PlayBttn->SetActive(isOwned);
    // Looks at the car now standing there, so it has to be called again once a new one is built.
    // With no car shown, ownership alone decides.
    GarageBttn->SetActive(isOwned && !(car && car->LockCustomizationData));
}

}  // namespace Ovyn

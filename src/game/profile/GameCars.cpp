/*
 * Answers questions about cars from one shared catalogue, which is fetched through Instance at
 * each lookup and gives null or false when it could not be loaded. Images are found by joining a
 * folder named in the catalogue to the car's id or the skin's name, and a skin asked for by index
 * is first turned into such a name.
 */
#include "game/profile/GameCars.h"

#include "engine/render/Sprite.h"
#include "game/profile/KeptCatalogue.h"

namespace Ovyn {

void ItemPrice::Describe(Description<ItemPrice>& type) {
    OVYN_FIELDS(type, IsPremium, Price);
}

void CarInfo::Describe(Description<CarInfo>& type) {
    OVYN_FIELDS(type, CarId, Path, IsPremium, Pricing, IsAvailableInGame, SkinTextures, OverrideSkinPreviews,
                SkinTexturesPreviews);
}

void GameCars::IncludedCar::Describe(Description<IncludedCar>& type) {
    OVYN_FIELDS(type, CarId);
}

void GameCars::Describe(Description<GameCars>& type) {
    OVYN_FIELDS(type, CarList, IncludedCars, PreviewImagesResourcesPath, SkinTexturesResourcesPath);
    type.Property("Instance", &Instance);
}

std::shared_ptr<Sprite> CarInfo::PreviewImage() const {
    return GameCars::GetCarPreview(CarId);
}

std::shared_ptr<GameCars> GameCars::Instance() {
    return KeptCatalogue<GameCars>("Game-Cars");
}

const CarInfo* GameCars::GetCar(std::string_view carId) {
    const auto catalogue = Instance();
    if (!catalogue) return nullptr;
    // The result points into the shared CarList, which KeptCatalogue keeps alive after the local
    // handle is gone. Adding or removing cars would leave it dangling. Of duplicate ids, the first
    // wins.
    const auto car = std::ranges::find(catalogue->CarList, carId, &CarInfo::CarId);
    return car == catalogue->CarList.end() ? nullptr : &*car;
}

bool GameCars::IsIncludedCar(std::string_view carId) {
    const auto catalogue = Instance();
    return catalogue && std::ranges::count(catalogue->IncludedCars, carId, &IncludedCar::CarId) > 0;
}

std::shared_ptr<Sprite> GameCars::GetCarPreview(const std::string& carId) {
    const auto catalogue = Instance();
    // Plain joining, so the folder must bring its own slash: "Car-Preview-Images/" + id.
    return catalogue ? Assets::TryLoad<Sprite>(catalogue->PreviewImagesResourcesPath + carId) : nullptr;
}

std::shared_ptr<Texture> GameCars::GetSkinTexture(const std::string& skinTexturePath) {
    const auto catalogue = Instance();
    return catalogue ? Assets::TryLoad<Texture>(catalogue->SkinTexturesResourcesPath + skinTexturePath) : nullptr;
}

std::shared_ptr<Texture> GameCars::GetSkinTexture(std::string_view carId, int skinTextureIndex) {
    const CarInfo* car = GetCar(carId);
    // With 3 skins, 0 to 2 pass, while -1 and 3 give null.
    if (!car || skinTextureIndex < 0 || skinTextureIndex >= std::ssize(car->SkinTextures)) return nullptr;
    return GetSkinTexture(car->SkinTextures[skinTextureIndex]);
}

}  // namespace Ovyn

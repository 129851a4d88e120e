#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

class Sprite;
class Texture;

struct ItemPrice {
    bool IsPremium = false;
    int Price = 0;  ///< Gold.

    static void Describe(Description<ItemPrice>& type);
};

struct CarInfo {
    std::string CarId;
    std::string Path;  ///< Of its template.
    /// Listed in the premium section of the grid.
    bool IsPremium = false;
    ItemPrice Pricing;
    /// Off, the car is left out of the carousel.
    bool IsAvailableInGame = true;
    std::vector<std::string> SkinTextures;
    /// Whether the skins' previews have names of their own.
    bool OverrideSkinPreviews = false;
    std::vector<std::string> SkinTexturesPreviews;

    std::shared_ptr<Sprite> PreviewImage() const;

    static void Describe(Description<CarInfo>& type);
};

/// Every car of the game: catalogues/Game-Cars.json. What it lacks reads as none.
class GameCars : public Asset {
public:
    struct IncludedCar {
        std::string CarId;

        static void Describe(Description<IncludedCar>& type);
    };

    /// In display order; the first is a new player's.
    std::vector<CarInfo> CarList;
    /// Owned the moment they are selected.
    std::vector<IncludedCar> IncludedCars;
    std::string PreviewImagesResourcesPath = "Car-Preview-Images/";
    std::string SkinTexturesResourcesPath = "Car-Skin-Textures/";

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<GameCars> Instance();

    static const CarInfo* GetCar(std::string_view carId);
    static bool IsIncludedCar(std::string_view carId);
    /// Also takes the name of a skin's preview.
    static std::shared_ptr<Sprite> GetCarPreview(const std::string& carId);
    static std::shared_ptr<Texture> GetSkinTexture(const std::string& skinTexturePath);
    static std::shared_ptr<Texture> GetSkinTexture(std::string_view carId, int skinTextureIndex);

    static void Describe(Description<GameCars>& type);
};

}  // namespace Ovyn

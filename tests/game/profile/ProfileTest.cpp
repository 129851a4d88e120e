/*
 * Checks how the player's profile is read, mended, saved and kept aside, and how the records of
 * car looks are filled in. Load puts an encrypted text in the preferences under "PDP", lets
 * DataManager read it and returns the profile in memory, while Stored decrypts what the
 * preferences hold. Comparing the two tells a change that was saved from one that lives only in
 * memory. The last tests work on the look records and the car catalogue directly.
 */
#include "engine/core/Records.h"
#include "engine/platform/Preferences.h"
#include "game/common/storage/Encryption.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameCars.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using CarCustomization::CarCustomData;
using testing::MatchesRegex;

class ProfileTest : public GameTest {
protected:
    // The C locale names no region, so the country does not depend on the machine that runs the
    // tests.
    ProfileTest() { ::setenv("LC_ALL", "C", 1); }
    ~ProfileTest() override { ::unsetenv("LC_ALL"); }

    static PlayerData& Load(std::string_view json) {
        Preferences::SetString("PDP", Encryption::Encrypt(json));
        DataManager::LoadData();
        return DataManager::Data();
    }

    static Json Stored() { return Json::Parse(Encryption::Decrypt(Preferences::GetString("PDP"))); }
};

TEST_F(ProfileTest, ANewPlayerHasTheFirstCarAndSomeGold) {
    DataManager::LoadData();
    PlayerData& profile = DataManager::Data();
    EXPECT_EQ(profile.SelectedCarId(), "Sedan");
    EXPECT_EQ(profile.Currency.Gold, 6000);
    EXPECT_EQ(profile.Currency.Video, 1);
    EXPECT_THAT(profile.UserName, MatchesRegex("Player_[0-9]{5,10}"));
    EXPECT_THAT(profile.UserId, MatchesRegex("[0-9]+_[0-9]{13}"));
    // Loading alone stores nothing for a new player; the key appears with the first save.
    EXPECT_FALSE(Preferences::Has("PDP"));

    DataManager::AddCar("Hatch", false);
    // Adding a car that is already owned makes no second entry, so one car is left after the Sedan
    // goes.
    DataManager::AddCar("Hatch", true);
    DataManager::RemoveCar("Sedan");
    DataManager::SaveData();
    const Json saved = ToJson(profile);
    DataManager::LoadData();
    EXPECT_EQ(ToJson(DataManager::Data()), saved);
    EXPECT_EQ(saved["PlayerCars"].Size(), 1);
}

// A lent car stands right after the car that was selected when it was lent, which the selection goes back to.
TEST_F(ProfileTest, LentCarsGoAndTheSelectionStaysOnItsCar) {
    // In "TAB" with index 1 the lent T goes and A moves to 0, so the index has to move along. In
    // "ATTB" with index 2 a lent car is selected, and the selection goes back past both to A.
    // Index 7 in "AB" is out of range and ends on the last car, B.
    const struct {
        const char* cars;
        int index;
        const char* selected;
    } cases[] = {{"ABT", 2, "B"}, {"TAB", 1, "A"}, {"TATB", 3, "B"}, {"ATB", 1, "A"}, {"ATTB", 2, "A"}, {"AB", 7, "B"}};
    for (auto [cars, index, selected] : cases) {
        Json list;
        for (const char id : std::string(cars))
            list.Add(Json::Map{{"CarId", std::string(1, id)}, {"IsTemp", id == 'T'}});
        EXPECT_EQ(Load(Json(Json::Map{{"SelectedCarIndex", index}, {"PlayerCars", list}}).Dump()).SelectedCarId(),
                  selected)
            << cars;
        EXPECT_EQ(Stored()["PlayerCars"].Size(), 2) << cars;
    }

    // With the only car lent, nothing is left to select, so the id is empty and the reset is
    // logged.
    EXPECT_EQ(Load(R"({"PlayerCars": [{"CarId": "T", "IsTemp": true}]})").SelectedCarId(), "");
    EXPECT_TRUE(Logged("PlayerData.SelectedCarIndex was out of bounds!!! resetting to zero."));
}

TEST_F(ProfileTest, LentBadgesGoWithTheirSelection) {
    // A lent badge that was selected gives way to the first one kept, here 5, and to -1 if none is
    // left. A selected badge that stays, such as 6, is not touched.
    const struct {
        int selected;
        const char* kept;
        int expected;
    } cases[] = {{3, R"(, {"Badge": 5}, {"Badge": 6})", 5}, {6, R"(, {"Badge": 5}, {"Badge": 6})", 6}, {3, "", -1}};
    for (auto [selected, kept, expected] : cases) {
        // The doubled braces are fmt's way to write a single one; only the two empty pairs are
        // filled in.
        const PlayerData& profile = Load(fmt::format(
            R"({{"SelectedPlayerBadge": {}, "PlayerBadges": [{{"Badge": 3, "IsTmp": true}}{}]}})", selected, kept));
        EXPECT_EQ(static_cast<int>(profile.SelectedPlayerBadge), expected);
    }
}

TEST_F(ProfileTest, WhatIsMissingOrTooShortIsMadeUp) {
    // Three letters are enough for a name and two are not. In UTF-8 these take six and four bytes,
    // so counting bytes against a minimum of three would wrongly keep the short one.
    EXPECT_EQ(Load(R"({"UserName": "علي"})").UserName, "علي");
    const PlayerData& profile =
        Load(R"({"UserName": "عل", "PlayerBadges": null, "PlayerCars": [null, {"CarId": "Suv"}]})");
    EXPECT_THAT(Stored()["UserName"].AsString(), testing::StartsWith("Player_"));
    EXPECT_NE(Stored()["UserId"].AsString(), "");
    // Neither entry in the list brings CustomData, so this look was made up while loading.
    EXPECT_EQ(profile.PlayerCars.at(0)->CustomData->WheelCustoms[0]->RimSize, 20);
}

// The first place has no number and the second ends in "-2", so there is no "-1".
std::string KeptName(int number) {
    return number == 1 ? "PDP-Unreadable" : fmt::format("PDP-Unreadable-{}", number);
}

TEST_F(ProfileTest, EachUnreadableProfileIsKeptAsideAndTheGameStartsAfresh) {
    const std::string whole = Encryption::Encrypt(R"({"UserName": "Somebody", "Currency": {"Gold": 123456}})");
    // The first texts fail before there is any JSON to look at. The last four decrypt well but
    // hold a list, a null, an object without a known member and a number too large for an int.
    const std::vector<std::string> unreadable = {whole.substr(0, 30),
                                                 whole.substr(0, 64),
                                                 std::string(64, 'A'),
                                                 std::string(),
                                                 Encryption::Encrypt("[1]"),
                                                 Encryption::Encrypt("null"),
                                                 Encryption::Encrypt(R"({"Volume": 3})"),
                                                 Encryption::Encrypt(R"({"Currency": {"Gold": 1e30}})")};
    // There are exactly as many texts as places, so the loop fills them all and the part after it
    // finds none free.
    ASSERT_EQ(std::ssize(unreadable), DataManager::kKeptTexts);
    for (const std::string& stored : unreadable) {
        for (int start = 0; start < 2; ++start) {  // the same text again takes no other place
            // The save at the end of each round replaces the bad text with a fresh profile, so it
            // has to be put back for the second start.
            Preferences::SetString("PDP", stored);
            DataManager::LoadData();
            EXPECT_TRUE(Logged("The stored profile cannot be read")) << stored;
            EXPECT_EQ(Logged("The stored profile is kept as"), start == 0) << stored;
            EXPECT_EQ(DataManager::Data().Currency.Gold, 6000);
            EXPECT_TRUE(DataManager::SaveData());
        }
    }
    for (int number = 1; number <= DataManager::kKeptTexts; ++number) {
        EXPECT_EQ(Preferences::GetString(KeptName(number), "missing"), unreadable[number - 1]) << number;
    }

    // With no place left, nothing is saved over the last one.
    Preferences::SetString("PDP", whole.substr(0, 40));
    DataManager::LoadData();
    EXPECT_TRUE(Logged("The stored profile cannot be read"));
    EXPECT_TRUE(Logged("are kept already; this run saves none"));
    EXPECT_FALSE(DataManager::SaveData());
    EXPECT_EQ(Preferences::GetString("PDP"), whole.substr(0, 40));
}

TEST_F(ProfileTest, AWronglyTypedMemberCostsThatMemberAlone) {
    const std::string stored = Encryption::Encrypt(
        R"({"UserName": "Somebody", "Currency": {"Gold": 5.5, "Video": 3}, "SelectedPlayerBadge": "gold",
            "PlayerCars": [{"CarId": "Suv", "IsTemp": "no"}, {"CarId": "Hatch"}], "PlayerBadges": [{"Badge": 4}]})");
    Preferences::SetString("PDP", stored);
    DataManager::LoadData();
    const PlayerData& profile = DataManager::Data();
    EXPECT_EQ(profile.UserName, "Somebody");
    // An unreadable amount becomes 0 and not the 6000 of a new player, and Video beside it keeps
    // its 3.
    EXPECT_EQ(profile.Currency.Gold, 0);
    EXPECT_EQ(profile.Currency.Video, 3);
    EXPECT_EQ(profile.SelectedPlayerBadge, Badges::None);
    ASSERT_EQ(profile.PlayerCars.size(), 2);
    EXPECT_EQ(profile.PlayerCars[0]->CarId, "Suv");
    EXPECT_EQ(profile.PlayerBadges.size(), 1);
    EXPECT_TRUE(Logged("Currency.Gold, SelectedPlayerBadge, PlayerCars.0.IsTemp cannot be read"));
    EXPECT_TRUE(Logged("The stored profile is kept as \"PDP-Unreadable\""));
    // The mended profile takes the old one's place under "PDP", so the whole text as it was is
    // kept aside too.
    EXPECT_EQ(Preferences::GetString("PDP-Unreadable"), stored);
    EXPECT_EQ(Stored()["Currency"]["Video"].AsInt(), 3);
}

TEST_F(ProfileTest, ASaveThatFailsIsRetriedUntilItIsStored) {
    DataManager::LoadData();
    ASSERT_TRUE(DataManager::SaveData());
    {
        // Writes fail as long as this object lives, which is to the end of the block; the retry
        // after it can succeed.
        const FullDisk disk(0);
        EXPECT_FALSE(DataManager::UpdateGold(-100));
        EXPECT_EQ(DataManager::Data().Currency.Gold, 6000) << "a spending that is not saved is undone";
        EXPECT_FALSE(DataManager::UpdateGold(250));
        EXPECT_EQ(DataManager::Data().Currency.Gold, 6250) << "a gain is kept for the retry";
        EXPECT_TRUE(DataManager::HasUnsavedChanges());
        // Reading the store now would bring back the older 6000, so a load has to leave unsaved
        // changes alone.
        DataManager::LoadData();
        EXPECT_EQ(DataManager::Data().Currency.Gold, 6250) << "what was not saved is newer than the store";
        RunFrames(400);
        EXPECT_TRUE(DataManager::HasUnsavedChanges());
        EXPECT_TRUE(Logged("Could not save \"PDP\""));
    }
    RunFrames(400);
    EXPECT_FALSE(DataManager::HasUnsavedChanges());
    EXPECT_EQ(Stored()["Currency"]["Gold"].AsInt(), 6250);
}

TEST_F(ProfileTest, ABalanceNeverGoesBelowZeroOrWraps) {
    Load(R"({"Currency": {"Gold": 50}})");
    const Object listener;
    int announcements = 0;
    DataManager::OnCurrencyChange.Subscribe(listener, [&] { ++announcements; });
    const struct {
        int change;
        bool isTaken;
    } steps[] = {{-51, false}, {INT_MAX, false}, {0, true}, {-50, true}, {INT_MAX, true}};
    for (auto [change, isTaken] : steps) EXPECT_EQ(DataManager::UpdateGold(change), isTaken) << change;
    EXPECT_TRUE(DataManager::UpdateVideo(1));
    // Three gold changes were taken, the one of 0 among them, and one of video; the refused ones
    // are not announced.
    EXPECT_EQ(announcements, 4);
    EXPECT_EQ(Stored()["Currency"].Dump(), R"({"Gold":2147483647,"Video":1})");
}

TEST_F(ProfileTest, TheCountryIsLookedUpUntilItIsKnown) {
    EXPECT_EQ(Load(R"({"Country": "_unknown"})").Country, "_unknown") << "the locale names no region";
    ::setenv("LC_ALL", "ar_KW", 1);
    // A country that is set stays, even though the locale now names another; only "_unknown" is
    // replaced, and the result is stored.
    EXPECT_EQ(Load(R"({"Country": "XX"})").Country, "XX");
    Load(R"({"Country": "_unknown"})");
    EXPECT_EQ(Stored()["Country"].AsString(), "KW");
}

TEST_F(ProfileTest, ARecordKeepsItsKeysAndFillsWhatIsAbsentOrNull) {
    std::vector<std::string> keys;
    const Json plain = ToJson(CarCustomData());
    for (const auto& [key, value] : plain.Entries()) keys.push_back(key);
    // ElementsAre compares the order as well, so renaming, adding or moving a key fails here.
    // Records already stored are read by these keys.
    EXPECT_THAT(keys, testing::ElementsAre("BodyPaint", "WindshieldColor", "SkinTextureIndex", "WheelCamber",
                                           "AxleWidth", "Suspension", "WheelCustoms", "WheelsSmokeColor", "Decals",
                                           "FrontGlassWritingValue", "FrontGlassWritingColor", "RearGlassWritingValue",
                                           "RearGlassWritingColor", "LicensePlateValue"));
    // A readable record gets plain defaults for what is null or absent, even though a Suv is
    // named. Only a text that cannot be parsed, as below, falls back to the Suv's own look.
    EXPECT_EQ(ToJson(*CarCustomData::Parse(R"({"BodyPaint": [null], "WheelCustoms": null, "Decals": null,
                                               "LicensePlateValue": null})",
                                           "Suv")),
              plain);

    EXPECT_EQ(ToJson(*CarCustomData::Parse("{oops", "Suv")), ToJson(*CarCustomData::GetDefaultData("Suv")));
    EXPECT_TRUE(Logged("The record of a Suv cannot be read"));
}

TEST_F(ProfileTest, ACopySharesItsEntriesButADefaultRecordSharesNothing) {
    const auto record = CarCustomData::GetDefaultData("Sedan");
    const auto copy = CarCustomData::Copy(*record);
    // The copy's wheel list points to the same wheels, so the change shows in the original, while
    // the list of decals is its own. A default record is built anew on each request, so its rim is
    // still 18.
    copy->WheelCustoms[1]->RimSize = 30;
    copy->Decals.DecalsList.emplace_back();
    EXPECT_EQ(record->WheelCustoms[1]->RimSize, 30);
    EXPECT_TRUE(record->Decals.DecalsList.empty());
    EXPECT_EQ(CarCustomData::GetDefaultData("Sedan")->WheelCustoms[1]->RimSize, 18);
}

TEST_F(ProfileTest, EveryCarOfTheCatalogueHasItsPicturesAndADefaultLook) {
    for (const CarInfo& car : GameCars::Instance()->CarList) {
        EXPECT_TRUE(car.PreviewImage()) << car.CarId;
        EXPECT_GT(CarCustomData::GetDefaultData(car.CarId)->AxleWidth.x, 0) << car.CarId;
        for (int skin = 0; skin < std::ssize(car.SkinTextures); ++skin) {
            EXPECT_TRUE(GameCars::GetSkinTexture(car.CarId, skin) && GameCars::GetCarPreview(car.SkinTextures[skin]));
        }
        // The index one past the last skin has to give no texture.
        EXPECT_FALSE(GameCars::GetSkinTexture(car.CarId, car.SkinTextures.size()));
    }
}

}  // namespace
}  // namespace Ovyn

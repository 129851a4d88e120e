/*
 * Checks how data is kept: encryption against known results, JSON files written and read directly
 * or through tasks, and game and sound settings held in the preferences. The settings tests write
 * raw values under the stored keys and read them through the settings classes, or the other way
 * round, so they pin the stored format as well as the behaviour. Changing a key, a number or a
 * field name here means that existing players' data reads differently.
 */
#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "game/common/settings/GameSettings.h"
#include "game/common/settings/SoundSettings.h"
#include "game/common/storage/Encryption.h"
#include "game/common/storage/JsonFileUtil.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/values/Ranges.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

// Made with `openssl kdf PBKDF2` and `openssl enc -aes-256-cbc -nopad` from the zero-padded texts.
TEST(Encryption, AgreesWithTheOpensslCommand) {
    // The second text is exactly 16 bytes and gets no extra block. The third is 33 bytes, because
    // each Arabic letter takes two, and is filled up with zeros to 48. Decrypting removes the
    // filling again.
    const struct {
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"", ""},
        {"sixteen bytes ok", "HfGZMWvVDjSvb7m/F5Xj1A=="},
        {R"({"Name":"هجولة","Gold":1500})", "27XX/qKJFZVvA64PTNWRI9Yj7yVM1WKQN/eF/2N3T4YxRSr4tYevAotByoP0ohzz"},
    };
    for (auto [plain, cipher] : cases) {
        EXPECT_EQ(Encryption::Encrypt(plain), cipher);
        EXPECT_EQ(Encryption::Decrypt(cipher), plain);
    }
    // The text mixes characters of one, two and four bytes in UTF-8, so a change in how text is
    // encoded before hashing would show here.
    EXPECT_EQ(Encryption::GetHash("aع😀"), "+OZfp2Xjzx0Wh9nXfrMnpw==");
    EXPECT_EQ(Encryption::GetIntHash("aع😀"), -1486887176);
}

TEST(Encryption, ReportsTextThatIsNoCipherText) {
    EXPECT_THROW(Encryption::Decrypt("not Base64!"), std::invalid_argument);
    // This is valid Base64, but it holds 3 bytes, which is not a whole number of 16-byte blocks.
    EXPECT_THROW(Encryption::Decrypt("Zm9v"), std::invalid_argument);
    // The error from the task comes out when its result is asked for.
    EXPECT_THROW(Encryption::DecryptAsync("Zm9v").Result(), std::invalid_argument);
}

TEST(Encryption, ScrambledNumbersComeBack) {
    for (const int value : {0, 1, -1, 1'000'000}) {
        EXPECT_NE(Encryption::EncryptInt(value), value);
        EXPECT_EQ(Encryption::DecryptInt(Encryption::EncryptInt(value)), value);
    }
}

class JsonFileTest : public SceneTest {
protected:
    // The two inner folders do not exist at first, so the first write has to create them.
    const std::filesystem::path file = folder.Path() / "new/folder/record.json";
};

TEST_F(JsonFileTest, KeepsTheLastRecordWritten) {
    MinMax loaded{7, 7};
    // A missing file is no error: the call returns false and sets the record back to its defaults,
    // so the 7 is gone.
    EXPECT_FALSE(JsonFileUtil::LoadJsonFile(file, false, loaded));
    EXPECT_EQ(loaded.Max, 0);

    JsonFileUtil::WriteJsonFile(MinMax{1000, 2000}, file, false);
    Finish(JsonFileUtil::WriteJsonFileAsync(MinMax{1, 2.5f}, file, true));
    EXPECT_EQ(Encryption::Decrypt(Files::ReadText(file)), ToJson(MinMax{1, 2.5f}).Dump());
    const auto result = Finish(JsonFileUtil::LoadJsonFileAsync<MinMax>(file, true));
    EXPECT_TRUE(result.Succeeded);
    EXPECT_EQ(result.Data.Max, 2.5f);

    // A byte order mark in front of the JSON is accepted, and so is a record with a field left
    // out.
    Files::WriteText(file, "\xEF\xBB\xBF{\"Max\": 3}");
    EXPECT_TRUE(JsonFileUtil::LoadJsonFile(file, false, loaded));
    EXPECT_EQ(loaded.Max, 3);
}

TEST_F(JsonFileTest, OnlyTheAwaitedLoadSwallowsABrokenFile) {
    Files::WriteText(file, "{broken");
    MinMax loaded;
    // The direct load passes the parse error on to its caller, while the task turns it into a
    // failed result and a log line.
    EXPECT_THROW(JsonFileUtil::LoadJsonFile(file, false, loaded), JsonError);
    EXPECT_FALSE(Finish(JsonFileUtil::LoadJsonFileAsync<MinMax>(file, false)).Succeeded);
    EXPECT_TRUE(Logged("[Ovyn] Failed to read json file, Exception: "));
}

using SettingsTest = GameTest;

Json StoredSettings() {
    return Json::Parse(Preferences::GetString("Game-Settings"));
}

TEST_F(SettingsTest, AFirstReadStoresTheDefaults) {
    // Reading one setting is enough to store the whole set of defaults.
    EXPECT_EQ(GameSettings::SpeedUnit(), SpeedUnits::KMH);
    EXPECT_THAT(Preferences::GetString("Game-Settings"),
                testing::MatchesRegex(R"(\{"GraphicsQuality":0,"SpeedUnit":0,"GyroSensitivity":1(\.0)?,)"
                                      R"("CarInput":0,"TransmissionType":0\})"));
}

TEST_F(SettingsTest, AGyroSensitivityBelowZeroIsRepaired) {
    Preferences::SetString("Game-Settings", R"({"GraphicsQuality": 2, "GyroSensitivity": -2})");
    // The stored number is no ranking of quality: 0 stands for Mid and 2 for Low.
    EXPECT_EQ(GameSettings::GraphicsQuality(), GraphicsQualitySettings::Low);
    EXPECT_EQ(GameSettings::GyroSensitivity(), 1);
    // The repaired value is also written back, so the stored text no longer holds -2.
    EXPECT_EQ(StoredSettings()["GyroSensitivity"].AsFloat(), 1);
}

TEST_F(SettingsTest, StoredNumbersOutsideTheChoicesReadAsTheDefaults) {
    Preferences::SetString("Game-Settings",
                           R"({"GraphicsQuality": -1, "SpeedUnit": 7, "CarInput": 9, "TransmissionType": 2})");
    EXPECT_EQ(GameSettings::GraphicsQuality(), GraphicsQualitySettings::Mid);
    EXPECT_EQ(GameSettings::SpeedUnit(), SpeedUnits::KMH);
    EXPECT_EQ(GameSettings::CarInput(), CarInputType::Buttons);
    EXPECT_EQ(GameSettings::CarTransmission(), CarTransmissionType::Automatic);

    // Settings stay loaded after the first read, so they are dropped here to make the new text
    // count.
    GameSettings::Unload();
    Preferences::SetString("Game-Settings", R"({"SpeedUnit": 1, "CarInput": 2, "TransmissionType": 1})");
    EXPECT_EQ(GameSettings::SpeedUnit(), SpeedUnits::MPH);
    EXPECT_EQ(GameSettings::CarInput(), CarInputType::Gyro);
    EXPECT_EQ(GameSettings::CarTransmission(), CarTransmissionType::Manual);

    for (const int stored : {7, -1}) {
        Preferences::SetInt("Language", stored);
        EXPECT_EQ(LanguageSelector::SelectedLanguage(), LanguageSelector::Languages::Arabic) << stored;
    }
}

TEST_F(SettingsTest, UnreadableSettingsAreLoggedOnceAndReplacedByTheNextWrite) {
    Preferences::SetString("Game-Settings", "{oops");
    EXPECT_EQ(GameSettings::CarInput(), CarInputType::Buttons);
    EXPECT_TRUE(Logged("cannot be read"));
    GameSettings::SetCarInput(CarInputType::Gyro);
    // Setting one value writes a complete, readable record over the broken text.
    EXPECT_EQ(StoredSettings()["CarInput"].AsInt(), 2);
}

TEST_F(SettingsTest, VolumesAreStoredInDecibelsAndReachTheMixer) {
    SoundSettings::MainMixer = nullptr;
    SoundSettings::SetVoiceVolume(0.5f);
    EXPECT_TRUE(Logged("SoundSettings was not initialized !!"));
    // The volume is stored even without a mixer. It goes to decibels and back, hence the small
    // tolerance.
    EXPECT_NEAR(SoundSettings::VoiceVolume(), 0.5f, 1e-6f);
    EXPECT_EQ(SoundSettings::MusicVolume(), 1);

    SoundSettings::Initialize(&Mixer::Main());
    // Initialising passes the stored volume on to the mixer: 20 times the base-10 logarithm of 0.5
    // is about -6.02.
    EXPECT_NEAR(Mixer::Main().Level("Voice"), -6.02f, 0.01f);
    SoundSettings::SetSFXVolume(0);
    // Zero has no finite value in decibels, so silence is kept as -80.
    EXPECT_EQ(Mixer::Main().Level("SFX"), -80);
    EXPECT_EQ(Preferences::GetFloat("SFX"), -80);
}

}  // namespace
}  // namespace Ovyn

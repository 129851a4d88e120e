/*
 * Works the language and name settings as a player would, by tapping, typing and answering the
 * question popup, then reads the profile. Rename only types and taps Save, and Confirm answers the
 * question, so a test can change the gold or the name between the two. Where the stored state
 * matters, LoadData replaces the profile in memory with the saved one before it is compared.
 */
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/common/text/LanguageSelector.h"
#include "game/screens/WidgetScreenTest.h"

namespace Ovyn {
namespace {

using LanguageSettingsTest = WidgetScreenTest;

TEST_F(LanguageSettingsTest, ShowsAndSwitchesTheLanguage) {
    Show(R"({"use": "Screens/Settings/Language"})");
    EXPECT_TRUE(At("Arabic").Get<Toggle>()->IsOn());
    TapAndWait(At("English"));
    EXPECT_FALSE(LanguageSelector::IsArabic());
    TapAndWait(At("Arabic"));
    EXPECT_TRUE(LanguageSelector::IsArabic());
}

class NameSettingsTest : public WidgetScreenTest {
protected:
    void ShowEditor() { Show(R"({"use": "Screens/Settings/Name"})"); }

    void TypeName(const std::string& name) {
        Fingers::Tap(At("Name-Input"));
        // Control and A select the old name, so that the typing replaces it and is not added to
        // it.
        Fingers::Strike({Key::LeftControl, Key::A});
        Fingers::Type(name);
    }

    void Rename(const std::string& name) {
        TypeName(name);
        TapAndWait(At("Save"));
    }

    static void Confirm() { TapAndWait(PopUps::Instance->SubmitBttn.Bttn->Node()); }
};

TEST_F(NameSettingsTest, TheFirstChangeIsFreeAndTheNextCostsGold) {
    Profile().Currency.Gold = 5999;
    ShowEditor();
    Rename("أبو فهد");
    Confirm();
    // The space is stored as an underscore, and the first change leaves the gold alone. The second
    // costs 3000: 5999 - 3000 = 2999, too little for a third.
    EXPECT_EQ(std::tuple(Profile().UserName, Profile().Currency.Gold), std::tuple("أبو_فهد", 5999));

    Rename("Second");
    Confirm();
    EXPECT_EQ(std::tuple(Profile().UserName, Profile().Currency.Gold), std::tuple("Second", 2999));

    Rename("Third");
    EXPECT_TRUE(IsGoldRefused());
    EXPECT_FALSE(IsMessageShown());
    DataManager::LoadData();
    EXPECT_EQ(Profile().UserName, "Second");
}

TEST_F(NameSettingsTest, TheStoredNameKeepsTheDigitsThatWereTyped) {
    Profile().UserName = "فهد_٧";
    Show(R"({"use": "Screens/Settings/Name", "with": {"outerName": "Shown"}, "children": {"Shown": {"Label": {}}}})");
    EXPECT_THAT(TextAt("Shown"), testing::HasSubstr("٧"));
}

TEST_F(NameSettingsTest, ABadWordIsStoredMasked) {
    ShowEditor();
    Rename("Big bitch");
    Confirm();
    // The mask has four stars for a word of five letters, so its length does not follow the word.
    EXPECT_EQ(Profile().UserName, "Big_****");
}

TEST_F(NameSettingsTest, NothingIsSpentOnANameThatIsTooShortOrCannotBePaidFor) {
    Profile().UserNameChangedAllowed = 0;
    Profile().Currency.Gold = 3000;
    const std::string before = Profile().UserName;
    ShowEditor();
    // A name that could be saved is typed first, so the short one must also take back the
    // permission to save.
    TypeName("Long");
    Rename("xy");
    EXPECT_FALSE(IsMessageShown());

    Rename("Long");
    // The gold was enough when the question came up and is gone by the time of the answer, so the
    // price must be checked again on confirming.
    Profile().Currency.Gold = 10;
    Confirm();
    EXPECT_TRUE(IsGoldRefused());
    EXPECT_EQ(std::tuple(Profile().UserName, Profile().Currency.Gold), std::tuple(before, 10));
}

TEST_F(NameSettingsTest, NoGoldIsTakenForANameThatChangedBehindTheQuestion) {
    Profile().UserNameChangedAllowed = 0;
    Profile().Currency.Gold = 3000;
    const std::string before = Profile().UserName;
    ShowEditor();
    Rename("Long");
    ASSERT_TRUE(IsMessageShown());
    // The text is set behind the open question, and confirming must look at it afresh: "xy" is too
    // short, so neither the name nor the gold may change.
    At("Name-Input").Get<TextInput>()->SetText("xy");
    Confirm();
    DataManager::LoadData();
    EXPECT_EQ(std::tuple(Profile().UserName, Profile().Currency.Gold), std::tuple(before, 3000));
}

TEST_F(NameSettingsTest, WithoutAButtonItStoresTenSecondsAfterTheLastEdit) {
    Show(R"({"use": "Screens/Settings/Name", "UserNameSettingsController": {"SaveBttn": null}})");
    TypeName("Early");
    RunFor(5);
    TypeName("Late");
    // This is 14 s after "Early" but only 9 s after "Late", so each edit has to start the wait
    // again.
    RunFor(9);
    EXPECT_FALSE(Profile().InitialUserNameSet);
    RunFor(2);
    EXPECT_EQ(std::tuple(Profile().UserName, Profile().UserNameChangedAllowed), std::tuple("Late", 1));

    TypeName("Again");
    // The short name replaces "Again" while that still waits, and neither of them may be stored.
    TypeName("x");
    RunFor(11);
    EXPECT_EQ(Profile().UserName, "Late");
}

// The system may end a game in the background, and closing the screen would end the wait: the name is stored then.
TEST_F(NameSettingsTest, WithoutAButtonANameThatWaitsIsStoredWhenTheGameIsLeft) {
    // Each case types its own event as the name, so a name left from the case before cannot pass.
    // Only 1 s goes by, far less than the ten of the timer, so the leaving itself must store it.
    const struct {
        const char* event;
        std::function<void()> leave;
    } cases[] = {{"background", [] { World::Current().NotifyPause(true); }},
                 {"unfocused", [] { World::Current().NotifyFocus(false); }},
                 {"closed", [this] { screen->SetActive(false); }}};
    Show(R"({"use": "Screens/Settings/Name", "UserNameSettingsController": {"SaveBttn": null}})");
    for (const auto& [event, leave] : cases) {
        screen->SetActive(true);
        TypeName(event);
        RunFor(1);
        leave();
        DataManager::LoadData();
        EXPECT_EQ(Profile().UserName, event) << event;
    }
}

}  // namespace
}  // namespace Ovyn

/*
 * Exercises the popups and the loading panel together with the back key, which share one stack of
 * handlers and one gate in BackManager. The fixture creates the overlay screen, AskQuestion shows
 * a question and waits for it to settle, and Answer presses a button or the back key and waits
 * again. Callbacks made by Note write into ran, which shows which of them ran, how often and in
 * what order. LeftNoTrace then confirms that the popup is hidden, the stack empty and the gate
 * open.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class OverlaysTest : public GameTest {
protected:
    // Long enough for a popup to finish appearing or disappearing, so that the next press meets it
    // at rest.
    static constexpr float kTransition = 0.6f;

    OverlaysTest() { Instantiate("Screens/Overlays"); }

    // The callback holds a pointer to the fixture. The trailing space keeps the names apart, so a
    // callback that runs twice can be seen.
    VoidCallback Note(std::string name) {
        return [this, name] { ran += name + " "; };
    }

    void AskQuestion(bool registerBack) {
        PopUps::ShowTwoBttnsPopup("Quit", "Sure?", Note("submit"), Note("cancel"), "Yes", "No", registerBack);
        RunFor(kTransition);
    }

    /// None stands for the back key.
    static void Answer(Button* button) {
        button ? Fingers::Tap(button->Node()) : Fingers::Strike({Key::Escape});
        RunFor(kTransition);
    }

    static PopUps& Popup() { return *PopUps::Instance; }
    static bool IsShown() { return Popup().ScreenRoot->IsActive(); }
    static bool LeftNoTrace() { return !IsShown() && BackManager::HandlerCount() == 0 && BackManager::CanBack(); }

    std::string ran;
};

TEST_F(OverlaysTest, EveryWayOutOfAQuestionRunsOneCallback) {
    // Closing with the X button or the back key counts as a refusal and runs the cancel callback.
    // The question registers with the back stack here, which the last case depends on.
    const struct {
        Button* button;
        const char* ran;
    } cases[] = {{Popup().SubmitBttn.Bttn, "submit "},
                 {Popup().CancelBttn.Bttn, "cancel "},
                 {Popup().XBttn, "cancel "},
                 {nullptr, "cancel "}};
    for (auto [button, expected] : cases) {
        AskQuestion(true);
        Answer(button);
        EXPECT_EQ(std::exchange(ran, ""), expected);
        EXPECT_TRUE(LeftNoTrace()) << expected;
    }
}

TEST_F(OverlaysTest, EveryWayOutOfAMessageRunsItsOwnCallback) {
    // A question is answered first, so that callbacks left over from it would show up when the
    // messages are closed.
    AskQuestion(false);
    Answer(Popup().SubmitBttn.Bttn);
    for (Button* button : std::vector<Button*>{Popup().SingleSubmitBttn.Bttn, Popup().XBttn, nullptr}) {
        ran.clear();
        PopUps::ShowSingleBttnPopup("Hello", "There", Note("read"), "OK");
        RunFor(kTransition);
        Answer(button);
        EXPECT_EQ(ran, "read ");
        EXPECT_TRUE(LeftNoTrace());
    }
}

TEST_F(OverlaysTest, ADoubleTapAnswersOnce) {
    AskQuestion(false);
    // No time passes before the second tap, so it reaches a popup that has only begun to close.
    Fingers::Tap(Popup().SubmitBttn.Bttn->Node());
    Answer(Popup().SubmitBttn.Bttn);
    EXPECT_EQ(ran, "submit ");
}

TEST_F(OverlaysTest, BackReachesBeneathAQuestionThatDidNotRegister) {
    BackManager::RegisterBack(Note("beneath"));
    AskQuestion(false);
    // The question has no handler of its own, so the key goes to the one registered before it and
    // the popup stays open.
    Answer(nullptr);
    EXPECT_EQ(ran, "beneath ");
    EXPECT_TRUE(IsShown());
}

TEST_F(OverlaysTest, APopupShownByACallbackStays) {
    LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
    // The callback opens the next popup while the first is being answered, so closing the first
    // must neither hide the second nor remove its back handler.
    PopUps::ShowTwoBttnsPopup(
        "Join", "Sure?", [this] { PopUps::ShowGenericError(551, Note("read")); }, {}, "Yes", "No", true);
    RunFor(kTransition);
    Answer(Popup().SubmitBttn.Bttn);
    EXPECT_TRUE(IsShown());
    EXPECT_THAT(Popup().MessageTxt->Text(), testing::EndsWith(": 551"));

    Answer(nullptr);
    EXPECT_EQ(ran, "read ");
    EXPECT_TRUE(LeftNoTrace());
}

// A scene load empties the back stack, while the popup stays on the screen.
TEST_F(OverlaysTest, APopupThatOutlivesItsBackHandlerIsStillAnswered) {
    const auto changeScreen = [this] {
        BackManager::RemoveAll();
        BackManager::RegisterBack(Note("new screen"));
    };
    PopUps::ShowSingleBttnPopup("Hello", "There", Note("read"), "OK");
    RunFor(kTransition);
    changeScreen();
    Answer(Popup().SingleSubmitBttn.Bttn);
    EXPECT_FALSE(IsShown());

    AskQuestion(true);
    changeScreen();
    Answer(Popup().CancelBttn.Bttn);
    EXPECT_EQ(ran, "read cancel ");
    // The popup's own handler went with RemoveAll. Answering must leave the stack alone then, or
    // it would take away the new screen's handler.
    EXPECT_EQ(BackManager::HandlerCount(), 1);
}

// The menu's scene activates while the quit question that a press during its loading asked is still showing.
TEST_F(OverlaysTest, AQuestionAskedWhileASceneLoadsIsAnsweredByTheNextPress) {
    AddContent("scenes/Empty.json", "{}");
    // This callback runs when back is pressed with no handler registered, so the first press below
    // asks the question.
    BackManager::Init([this] { PopUps::ShowTwoBttnsPopup("Quit", "Sure?", {}, Note("cancel"), "Yes", "No", true); },
                      true, true);
    Answer(nullptr);
    BackManager::RegisterBack(Note("left scene"));
    Scenes::Load("Empty");
    RunFrames(3);
    // With no question showing, the next press would ask one instead of answering it, so the test
    // stops here if the popup has gone.
    ASSERT_TRUE(IsShown());
    Answer(nullptr);
    // Only cancel may run. The handler of the scene that was left is gone, and the press must not
    // ask the question again.
    EXPECT_EQ(ran, "cancel ");
    EXPECT_TRUE(LeftNoTrace());
}

TEST_F(OverlaysTest, APanelShownDuringItsFadeOutStays) {
    const Group& panel = *LoadingScreen::Instance()->PopUpLoadingPanel;
    LoadingScreen::ShowPopUpLoading();
    LoadingScreen::HidePopUpLoading(true);
    // The fade takes one second, so half of it leaves the alpha near 0.5. Showing the panel now
    // has to call off the rest of the fade, or it would hide the panel later.
    RunFor(0.5f);
    EXPECT_NEAR(panel.Alpha, 0.5f, 0.05f);
    LoadingScreen::ShowPopUpLoading();
    RunFor(1);
    EXPECT_TRUE(panel.Node().IsActive());
    EXPECT_EQ(panel.Alpha, 1);
    EXPECT_FALSE(BackManager::CanBack());

    LoadingScreen::HidePopUpLoading(true);
    RunFor(1.1f);
    EXPECT_FALSE(panel.Node().IsActive());
}

TEST_F(OverlaysTest, AButtonThatLeavesTheGameShowsThePanelUntilItIsBack) {
    Build(R"({"Button": {}, "ShowPopupLoadingOnClick": {}})").Get<Button>()->Click();
    // Losing the focus means that the player has left for another app, so the panel stays and back
    // is blocked. Regaining it undoes both.
    for (const bool focused : {false, true}) {
        World::Current().NotifyFocus(focused);
        EXPECT_EQ(LoadingScreen::Instance()->PopUpLoadingPanel->Node().IsActive(), !focused);
        EXPECT_EQ(BackManager::CanBack(), focused);
    }
}

using MissingOverlaysTest = GameTest;

// The plain fixture creates no overlay screen. Asking for one must not leave the gate closed or a
// handler behind, as there would be no panel or popup to undo it.
TEST_F(MissingOverlaysTest, ShowNothing) {
    LoadingScreen::ShowLoading(true);
    LoadingScreen::ShowPopUpLoading(true, "Wait");
    LoadingScreen::HidePopUpLoading(true);
    PopUps::ShowGenericError();
    EXPECT_TRUE(Logged("There is no popup"));
    EXPECT_EQ(BackManager::HandlerCount(), 0);
    EXPECT_TRUE(BackManager::CanBack());
}

}  // namespace
}  // namespace Ovyn

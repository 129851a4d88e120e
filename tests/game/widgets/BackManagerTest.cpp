/*
 * Checks the stack of back handlers: the latest one registered runs first, and the one given to
 * Init runs once the stack is empty. Handlers write their names into a shared string, whose order
 * then shows what ran.
 */
#include "game/widgets/BackManager.h"

#include "engine/ui/Button.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class BackManagerTest : public GameTest {
protected:
    BackManagerTest() { BackManager::Init(Note("last"), true, true); }

    VoidCallback Note(std::string name) {
        // The name is captured by value because the handler runs long after Note has returned.
        return [this, name] { ran += name + " "; };
    }

    std::string ran;
};

TEST_F(BackManagerTest, EachPressOfTheKeyUnwindsOneHandler) {
    BackManager::RegisterBack(Note("a"));
    BackManager::RegisterBack({});
    BackManager::RegisterBack([this] { BackManager::RegisterBack(Note("reopened")); });
    // Six presses run the reopening handler, "reopened", the empty one, "a" and twice "last". The
    // first and third write nothing, but each still uses up a press.
    for (int press = 0; press < 6; ++press) {
        Fingers::Strike({Key::Escape});
        RunFrames(2);
    }
    EXPECT_EQ(ran, "reopened a last last ");

    BackManager::RemoveBack();
    BackManager::LastBackCallEnabled = false;
    EXPECT_FALSE(BackManager::PerformBack());
}

TEST_F(BackManagerTest, AClosedGateRunsOnlyTheLatestRefusalHandler) {
    BackManager::RegisterBack(Note("a"));
    BackManager::SetCanBack(false, Note("refused"));
    EXPECT_FALSE(BackManager::PerformBack());
    // Closing again without a handler drops the earlier one, so "refused" appears once. The stack
    // keeps "a" until the gate opens.
    BackManager::SetCanBack(false);
    EXPECT_FALSE(BackManager::PerformBack());
    BackManager::SetCanBack(true);
    EXPECT_TRUE(BackManager::PerformBack());
    EXPECT_EQ(ran, "refused a ");
}

TEST_F(BackManagerTest, OnlyASingleSceneLoadEmptiesTheStack) {
    AddContent("scenes/Empty.json", "{}");
    BackManager::RegisterBack({});
    for (const auto& [mode, handlers] : {std::pair(LoadMode::Additive, 1), std::pair(LoadMode::Single, 0)}) {
        Scenes::Load("Empty", mode);
        RunFrames(3);
        EXPECT_EQ(BackManager::HandlerCount(), handlers);
    }
}

TEST_F(BackManagerTest, ASingleClickButtonCountsOncePerEnabling) {
    SceneObject& button = Build(R"({"Button": {}, "BackButton": {"ForceSingleClick": true}})");
    for (int showing = 0; showing < 2; ++showing) {
        // Enabling the button again rearms it: four clicks in two showings count as two.
        button.SetActive(true);
        button.Get<Button>()->Click();
        button.Get<Button>()->Click();
        button.SetActive(false);
    }
    EXPECT_EQ(ran, "last last ");
}

}  // namespace
}  // namespace Ovyn

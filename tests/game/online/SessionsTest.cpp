#include "engine/platform/Files.h"
#include "game/app/Application.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

/// The game starts on a data folder whose sign-in file has been damaged.
class DamagedSessionsTest : public SteppedTest {
protected:
    const std::string damaged = R"({"this machine": {"UserId": "a1", "Token": ")";
    const std::filesystem::path data = folder.Path() / "data";
    const bool isWritten = (Files::WriteText(data / "sessions.json", damaged), true);
    Application game{{.Output = Display::None, .DataFolder = data, .Seed = 1}};
};

TEST_F(DamagedSessionsTest, AnUnreadableSignInIsKeptAside) {
    EXPECT_EQ(Files::ReadText(data / "sessions-damaged.json"), damaged);
    EXPECT_FALSE(Files::Exists(data / "sessions.json"));
    EXPECT_TRUE(Logged("it is kept as"));
}

}  // namespace
}  // namespace Ovyn

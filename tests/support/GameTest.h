#pragma once

#include "game/app/Application.h"
#include "support/SceneTest.h"

namespace Ovyn {

/// The whole game on a first run, without a window or a scene: every system, every type, the real content.
/// The game keeps state in statics, so each of these tests needs the process of its own that ctest gives it.
class GameTest : public SteppedTest {
protected:
    Application game{{.Output = Display::None, .DataFolder = folder.Path() / "data", .Seed = 1}};
};

}  // namespace Ovyn

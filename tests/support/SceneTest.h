#pragma once

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Ovyn {

/// Keeps the log while it lives, and fails the test over an error that was not taken.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;

    /// Whether a line of any level contains the text. Those lines are used up, so the errors among them are expected.
    bool Take(std::string_view text);

private:
    std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Sink previous;
};

/// Steps the time of the current world, and watches the log.
class SteppedTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    static void RunFrames(int count, float frameSeconds = kFrame);
    static void RunFor(float seconds, float frameSeconds = kFrame);
    /// False if the condition still does not hold after that much game time.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Runs frames until the task ends, and answers its result. The disk and the sockets work in real time, so there
    /// is no bound in game time.
    template <class T>
    static T Finish(const Task<T>& task) {
        while (task.IsRunning()) RunFrames(1);
        return task.Result();
    }

    /// An object from a document, as a template file would have it.
    static SceneObject& Build(std::string_view document, const std::string& name = "Test");

    /// A component on a new bare object.
    template <class T>
    static T& Make() {
        return SceneObject::Create(std::string(TypeOf<T>().Name)).Add<T>();
    }

    /// Adds a file, such as "templates/Box.json", in front of the game's own content.
    void AddContent(const std::string& name, std::string_view text);
    bool Logged(std::string_view text) { return log.Take(text); }

    SteppedTest();
    ~SteppedTest() override;

    LogWatch log;
    TemporaryFolder folder;
};

/// An empty world without systems.
class SceneTest : public SteppedTest {
protected:
    World world;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3), 1e-3f))`
MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace Ovyn

namespace glm {

template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector[0], &vector[0] + N, ", "));
}

}  // namespace glm

/*
 * Advances the current world frame by frame for tests, from a fixed random seed and with the
 * test's own content folder ahead of the other roots. The log is collected meanwhile, and an error
 * that Logged has not used up fails the test at the end.
 */
#include "support/SceneTest.h"

#include "engine/core/Random.h"

namespace Ovyn {

LogWatch::LogWatch() {
    previous = Log::SetSink([this](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, message);
    });
}

LogWatch::~LogWatch() {
    Log::SetSink(previous);
    std::set<std::string> errors;
    for (const auto& [level, message] : lines) {
        // The set lets a repeated message be reported only once.
        if (level == Log::Level::Error && errors.insert(message).second) ADD_FAILURE() << "Logged error: " << message;
    }
}

bool LogWatch::Take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return std::erase_if(lines, [&](const auto& line) { return line.second.find(text) != text.npos; }) > 0;
}

SteppedTest::SteppedTest() {
    Random::Seed(1);
    Assets::Roots().insert(Assets::Roots().begin(), folder.Path() / "content");
}

SteppedTest::~SteppedTest() {
    std::erase(Assets::Roots(), folder.Path() / "content");
}

void SteppedTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) World::Current().RunFrame(frameSeconds);
}

void SteppedTest::RunFor(float seconds, float frameSeconds) {
    // With 0.4 s at 1/60 s a frame, this runs 24 frames.
    RunFrames(RoundToInt(seconds / frameSeconds), frameSeconds);
}

bool SteppedTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once after the last, so 10 s allow 600
    // frames, and zero seconds a single check.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left == 0) return false;
        RunFrames(1);
    }
    return true;
}

SceneObject& SteppedTest::Build(std::string_view document, const std::string& name) {
    return Instantiate(*Template::FromDocument(name, Json::Parse(document)));
}

void SteppedTest::AddContent(const std::string& name, std::string_view text) {
    folder.Write("content/" + name, text);
}

}  // namespace Ovyn

/*
 * Plays one movie after a delay and raises FinishedPlaying, which ChangeScene answers. A stored
 * flag tells the first run from later ones and helps decide whether a touch may end the movie.
 */
#include "game/screens/shell/SplashVideoPlayer.h"

#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"

namespace Ovyn {
namespace {

constexpr const char* kHasRunKey = "First-Run-Vid";

}  // namespace

void SplashVideoPlayer::Describe(Description<SplashVideoPlayer>& type) {
    OVYN_FIELDS(type, VideoName, FullScreenScalingMode, SkipOnClick, SkipAfterFirstRun, DelayBeforePlaying,
                LoadNextSceneInBuild, LoadCustomScene, CustomSceneName);
    OVYN_STATE(type, canBeSkipped);
}

void SplashVideoPlayer::OnCreate() {
    // Read before it is written, or the first run would already count as a later one.
    const bool hasRun = Preferences::Has(kHasRunKey);
    if (!hasRun) Preferences::SetInt(kHasRunKey, 1);
    canBeSkipped = SkipOnClick || (SkipAfterFirstRun && hasRun);
    Play();
    // Still in time after Play, which waits for the end of a frame before it raises the event.
    FinishedPlaying.Subscribe(*this, &SplashVideoPlayer::ChangeScene);
}

Routine SplashVideoPlayer::Play() {
    co_await Seconds(DelayBeforePlaying);
    MoviePlayer& player = Node().GetOrAdd<MoviePlayer>();
    const Task<> movie = player.Play(VideoName, FullScreenScalingMode);
    co_await Until([&] { return !movie.IsRunning() || (canBeSkipped && !Input::Fingers().empty()); });
    player.Stop();
    co_await EndOfFrame();
    FinishedPlaying.Raise();
}

void SplashVideoPlayer::ChangeScene() const {
    // The next scene in the build wins over a custom one; with neither set, the scene stays.
    if (LoadNextSceneInBuild) {
        Scenes::Load(Scenes::Active().BuildIndex() + 1);
    } else if (LoadCustomScene && !CustomSceneName.empty()) {
        Scenes::Load(CustomSceneName);
    }
}

}  // namespace Ovyn

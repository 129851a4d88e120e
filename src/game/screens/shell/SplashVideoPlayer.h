/*
 * Declares a component that plays a movie as soon as it is created and reports the end through an
 * event shared by the whole class.
 */
#pragma once

#include <string>

#include "engine/render/Movie.h"

namespace Ovyn {

/// Plays an opening movie, and may then change the scene.
class SplashVideoPlayer : public Component {
public:
    static inline Event<> FinishedPlaying;

    std::string VideoName = "VIDEO TO BE PLAYED NAME WITH EXTENSION";
    MovieScaling FullScreenScalingMode = MovieScaling::AspectFit;
    bool SkipOnClick = false;
    // Lets a touch end the movie from the second run on; SkipOnClick allows it on the first too.
    bool SkipAfterFirstRun = true;
    float DelayBeforePlaying = 3;  ///< s
    bool LoadNextSceneInBuild = false;
    bool LoadCustomScene = false;
    std::string CustomSceneName;

    static void Describe(Description<SplashVideoPlayer>& type);

private:
    void OnCreate() override;

    Routine Play();
    void ChangeScene() const;

    bool canBeSkipped = false;
};

}  // namespace Ovyn

#pragma once

#include "game/common/text/LanguageSelector.h"

namespace Ovyn {

class Button;

/// The start-up scene: asks for the language on the first run, and goes on to the main menu.
class SplashScreen : public Component {
public:
    Ref<SceneObject> LanguageSelection;
    Ref<Button> ArabicBttn;
    Ref<Button> EnglishBttn;

    static void Describe(Description<SplashScreen>& type);

    static bool LanguageSelected();
    static void SetLanguageSelected(bool selected);
    static void LoadNextScene();

private:
    void OnStart() override;
    void OnDestroy() override;

    static void Choose(LanguageSelector::Languages language);
};

}  // namespace Ovyn

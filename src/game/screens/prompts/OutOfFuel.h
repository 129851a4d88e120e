#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Button;
class Image;

namespace Common::UI::Animation {
class UIAnimGroup;
}

/// A fuel gauge that runs down with play time, and the prompt that refills it. The car drives on regardless.
class OutOfFuel : public Component {
public:
    Ref<SceneObject> UiRoot;
    Ref<Common::UI::Animation::UIAnimGroup> AnimGroup;
    Ref<Button> GetMoreBttn;
    Ref<Button> NoBttn;
    Ref<Image> FuelFillImage;
    int AutoShowRateInSeconds = 200;  ///< What a tank lasts.

    static void Describe(Description<OutOfFuel>& type);

    void UpdateFuel();
    void Show();
    void ReFuelAndHide(bool doubleTime);
    static void GoToMainMenu();

private:
    void OnCreate() override;

    void BindRefuel(Button& button, const char* placement, bool doubleTime);

    int orgAutoShowRateInSeconds = 0;
    float startTime = 0;
};

}  // namespace Ovyn

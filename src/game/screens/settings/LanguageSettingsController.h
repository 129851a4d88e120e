#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Button;
class Toggle;

/// Switches the game between Arabic and English, with a pair of buttons or a pair of exclusive toggles.
class LanguageSettingsController : public Component {
public:
    Ref<Button> ArabicBttn;
    Ref<Button> EnglishBttn;
    Ref<Toggle> ArabicToggle;
    Ref<Toggle> EnglishToggle;

    static void Describe(Description<LanguageSettingsController>& type);

private:
    void OnCreate() override;
    void BindButtons();
    void BindToggles();
};

}  // namespace Ovyn

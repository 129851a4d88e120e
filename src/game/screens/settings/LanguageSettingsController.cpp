/*
 * Connects a settings screen to the language choice held by LanguageSelector. Either pair of
 * controls may be present, and a pair is bound only when both of its members are set.
 */
#include "game/screens/settings/LanguageSettingsController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/LanguageSelector.h"

namespace Ovyn {

using Languages = LanguageSelector::Languages;

void LanguageSettingsController::Describe(Description<LanguageSettingsController>& type) {
    OVYN_FIELDS(type, ArabicBttn, EnglishBttn, ArabicToggle, EnglishToggle);
}

void LanguageSettingsController::OnCreate() {
    if (ArabicBttn && EnglishBttn) BindButtons();
    if (ArabicToggle && EnglishToggle) BindToggles();
}

void LanguageSettingsController::BindButtons() {
    const auto bind = [this](Button& button, Languages language, const char* event) {
        // Captures copies, because the parameters of bind are gone by the time a click arrives.
        button.OnClick.Subscribe(*this, [=] {
            LanguageSelector::SetSelectedLanguage(language);
            AnalyticsMan::LogEvent(event);
        });
    };
    bind(*ArabicBttn, Languages::Arabic, "settings_arabic_bttn");
    bind(*EnglishBttn, Languages::English, "settings_english_bttn");
}

void LanguageSettingsController::BindToggles() {
    // Both toggles are set before the subscription, so showing the current language is not taken
    // for a choice.
    ArabicToggle->SetOn(LanguageSelector::SelectedLanguage() == Languages::Arabic);
    EnglishToggle->SetOn(LanguageSelector::SelectedLanguage() == Languages::English);
    // Listening to one toggle is enough for an exclusive pair: Arabic going off means English. A
    // value that matches the current language changes nothing.
    ArabicToggle->OnValueChanged.Subscribe(*this, [](bool on) {
        const Languages language = on ? Languages::Arabic : Languages::English;
        if (language != LanguageSelector::SelectedLanguage()) LanguageSelector::SetSelectedLanguage(language);
    });
}

}  // namespace Ovyn

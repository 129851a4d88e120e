#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Ovyn {

class Label;
class Sprite;

/// Arabic and English, both ready for a label. Content writes the Arabic as people do, and loading shapes it.
struct DisplayTexts : std::vector<std::string> {
    using vector::vector;
    DisplayTexts(std::vector<std::string> texts) : vector(std::move(texts)) {}

    static DisplayTexts FromJson(const Json& json);
    Json ToJson() const { return Json::Array(begin(), end()); }
};

/// The game's language, and a component that makes its widget follow it. Its lists hold Arabic first, then English.
class LanguageSelector : public Component {
public:
    enum class Languages { Arabic, English };
    enum class LanguageSelectionType { Objects, Sprites, Text, TextAlignmentOnly };

    /// Raised after every write of the language, also of the same one.
    static inline Event<> OnLanguageChange;

    LanguageSelectionType Type = LanguageSelectionType::Text;
    bool SubscribeToLanguageChange = true;
    DisplayTexts Text{"", ""};
    /// With `Text`: also move a left or right alignment to the language's side.
    bool ChangeAlignment = false;
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<Ref<SceneObject>> SceneObjects;
    bool ChangeFontSize = false;
    float ArabicSize = 20;
    float EnglishSize = 20;

    static Languages SelectedLanguage();
    static void SetSelectedLanguage(Languages language);
    static bool IsArabic() { return SelectedLanguage() == Languages::Arabic; }
    /// Makes the interface read from the stored language's side.
    static void ApplyReadingDirection();

    /// Readies the glyphs of the texts that the scene's labels are going to show, in the current language.
    static void PrepareTexts(const Scene& scene);

    /// Applies the current language; call it after changing `Text`.
    void UpdateLanguage();

    // Commands for editing tools.
    void GetTextValue();
    void FixArabicText();
    void SwapTextValue();

    static void Describe(Description<LanguageSelector>& type);

private:
    void OnCreate() override;

    void SwitchObjects(int slot) const;
    void SwitchSprite(int slot) const;
    void SwitchText(Label& label, int slot) const;
    void SwitchFontSize(Label& label, int slot) const;
    std::string TextAt(int slot) const { return slot < std::ssize(Text) ? Text[slot] : ""; }
};

}  // namespace Ovyn

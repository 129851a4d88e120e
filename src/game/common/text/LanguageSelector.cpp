/*
 * Keeps the chosen language as a number in the preferences and switches widgets to match it.
 * Setting the language stores it, turns the interface and raises an event, on which the subscribed
 * components run UpdateLanguage. That number, called slot here, is also the index into each
 * component's texts, sprites and objects, so the order of the enum and of those lists must agree.
 */
#include "game/common/text/LanguageSelector.h"

#include "engine/platform/Preferences.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/common/editor/EditorMarks.h"
#include "game/common/text/LocalizedString.h"

namespace Ovyn {
namespace {

constexpr std::string_view kPreference = "Language";
constexpr int kArabic = 0;
constexpr int kEnglish = 1;

/// Each row's alignment for Arabic and for English. The bottom row is not among them.
constexpr TextAlignment kSides[][2] = {
    {TextAlignment::TopRight, TextAlignment::TopLeft},
    {TextAlignment::Right, TextAlignment::Left},
    {TextAlignment::BaselineRight, TextAlignment::BaselineLeft},
    {TextAlignment::MidlineRight, TextAlignment::MidlineLeft},
};

// Replaces only the other language's side: for Arabic, slot 0, TopLeft becomes TopRight. Centred
// labels and those already on the right side match no row and stay, so repeated calls change
// nothing more.
void MirrorAlignment(Label& label, int slot) {
    for (const auto& sides : kSides) {
        if (label.Alignment == sides[1 - slot]) label.Alignment = sides[slot];
    }
}

}  // namespace

// The qualified name reaches the free template, which this member would otherwise hide. Only the
// first text, the Arabic one, is shaped, and the list may have any length.
DisplayTexts DisplayTexts::FromJson(const Json& json) {
    return LocalizedString(Ovyn::FromJson<std::vector<std::string>>(json)).GetAllFixed();
}

void LanguageSelector::Describe(Description<LanguageSelector>& type) {
    using EditorTools::ButtonAttribute;
    OVYN_FIELDS(type, Type, SubscribeToLanguageChange, Text, ChangeAlignment, Sprites, SceneObjects, ChangeFontSize,
                ArabicSize, EnglishSize);
    // Writes go through the setter, so they also turn the interface and raise the event.
    type.Property("SelectedLanguage", &SelectedLanguage, &SetSelectedLanguage);
    type.Method("UpdateLanguage", &LanguageSelector::UpdateLanguage);
    type.Method("GetTextValue", &LanguageSelector::GetTextValue).Mark(ButtonAttribute{"Get Text Value"});
    type.Method("FixArabicText", &LanguageSelector::FixArabicText).Mark(ButtonAttribute{"Fix Arabic"});
    type.Method("SwapTextValue", &LanguageSelector::SwapTextValue).Mark(ButtonAttribute{"Swap Text"});
}

// A stored number other than English's reads as the default, Arabic.
LanguageSelector::Languages LanguageSelector::SelectedLanguage() {
    return Preferences::GetInt(kPreference) == kEnglish ? Languages::English : Languages::Arabic;
}

void LanguageSelector::SetSelectedLanguage(Languages language) {
    // Must come first: the reading direction and the listeners of the event read the language back
    // from the preferences.
    Preferences::SetInt(kPreference, static_cast<int>(language));
    ApplyReadingDirection();
    OnLanguageChange.Raise();
}

void LanguageSelector::ApplyReadingDirection() {
    Interface::SetRightToLeft(IsArabic());
}

void LanguageSelector::OnCreate() {
    // Runs without a subscription too, so such a component still takes the language that holds
    // when it is created.
    UpdateLanguage();
    if (SubscribeToLanguageChange) OnLanguageChange.Subscribe(*this, &LanguageSelector::UpdateLanguage);
}

void LanguageSelector::PrepareTexts(const Scene& scene) {
    const int slot = static_cast<int>(SelectedLanguage());
    for (const SceneObject* root : scene.Roots()) {
        // Inactive objects are included because their labels may be shown later.
        for (const LanguageSelector* selector : root->GetAllInChildren<LanguageSelector>(Inactive::Include)) {
            const Label* label = selector->Node().Get<Label>();
            if (label && selector->Type == LanguageSelectionType::Text) label->PrepareText(selector->TextAt(slot));
        }
    }
}

void LanguageSelector::UpdateLanguage() {
    const int slot = static_cast<int>(SelectedLanguage());
    // The helpers reach the other language with 1 - slot, which needs slot to be 0 or 1.
    if (slot != kArabic && slot != kEnglish) return;

    if (Type == LanguageSelectionType::Objects) SwitchObjects(slot);
    if (Type == LanguageSelectionType::Sprites) SwitchSprite(slot);
    // Objects and sprites need no label, so they are switched before this return. The font size,
    // in contrast, follows the language for every type once there is a label.
    Label* label = Node().Get<Label>();
    if (!label) return;
    if (Type == LanguageSelectionType::Text) SwitchText(*label, slot);
    if (Type == LanguageSelectionType::TextAlignmentOnly) MirrorAlignment(*label, slot);
    SwitchFontSize(*label, slot);
}

void LanguageSelector::SwitchObjects(int slot) const {
    // With fewer than two objects nothing is switched; those after the second are never touched.
    if (SceneObjects.size() < 2) return;
    SetActive(SceneObjects[slot], true);
    SetActive(SceneObjects[1 - slot], false);
}

void LanguageSelector::SwitchSprite(int slot) const {
    Image* image = Node().Get<Image>();
    // A missing sprite leaves the current image, whereas a missing text empties the label.
    if (image && slot < std::ssize(Sprites)) image->Sprite = Sprites[slot];
}

void LanguageSelector::SwitchText(Label& label, int slot) const {
    label.SetText(TextAt(slot));
    if (ChangeAlignment) MirrorAlignment(label, slot);
}

void LanguageSelector::SwitchFontSize(Label& label, int slot) const {
    if (ChangeFontSize) label.FontSize = slot == kArabic ? ArabicSize : EnglishSize;
}

void LanguageSelector::GetTextValue() {
    const Label* label = Node().Get<Label>();
    // Copies what the label shows now into the English slot, if the list has one.
    if (label && std::ssize(Text) > kEnglish) Text[kEnglish] = label->Text();
}

void LanguageSelector::FixArabicText() {
    if (!Text.empty()) Text[kArabic] = Shaping::Shape(Text[kArabic]);
}

void LanguageSelector::SwapTextValue() {
    Label* label = Node().Get<Label>();
    if (!label || Text.empty()) return;
    // Anything other than the Arabic text, even a text in neither slot, switches to Arabic. The
    // stored language and the alignment stay as they are.
    const int slot = label->Text() == Text[kArabic] ? kEnglish : kArabic;
    label->SetText(TextAt(slot));
    SwitchFontSize(*label, slot);
}

}  // namespace Ovyn

/*
 * Shows writing on the front and rear glass through two labels, and turns typed text into the form
 * that a label can show. The setters show what they are given, so the text has to go through
 * `DisplayForm` first, with the label it is meant for.
 */
#include "game/customization/applier/GlassWritingContainer.h"

#include "engine/core/Utf8.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Label.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"

namespace Ovyn::CarCustomization {
namespace {

/// More than a glass has room for. The text may come from another player, who could send a book.
constexpr int kLongestText = 256;

void Show(Label& label, const std::string& text) {
    // The label's parent is switched, so an empty text hides everything under that parent and not
    // just the letters.
    SetActive(label.Node().Parent(), !text.empty());
    label.SetText(text);
}

}  // namespace

void GlassWritingContainer::Describe(Description<GlassWritingContainer>& type) {
    OVYN_FIELDS(type, FrontGlassText, RearGlassText);
}

// The text is cut first, which bounds the work of the later steps: of 300 characters, 256 remain.
// Profanity is masked before the shaping, while the letters are still as typed. The lines are
// wrapped to this label's width at its font size without the fraction, 24 for 24.6, so the result
// does not suit a label of another size.
std::string GlassWritingContainer::DisplayForm(const std::string& typed, const Label& label) {
    const std::string drawn = Shaping::Drawable(Utf8::Substring(typed, 0, kLongestText), Font::Sans());
    const std::string masked = ProfanityFilter::ReplaceProfanity(drawn);
    return StringExtension::FixLetters(Shaping::ConvertWrapped(masked, Frame::Of(label).Size().x, Font::Sans(),
                                                               std::trunc(label.FontSize), FontStyle::Normal,
                                                               Shaping::DigitMode::Context));
}

void GlassWritingContainer::SetFrontText(const std::string& value) {
    Show(*FrontGlassText, value);
}

void GlassWritingContainer::SetRearText(const std::string& value) {
    Show(*RearGlassText, value);
}

void GlassWritingContainer::SetFrontColor(const Color& color) {
    FrontGlassText->Color = color;
}

void GlassWritingContainer::SetRearColor(const Color& color) {
    RearGlassText->Color = color;
}

void GlassWritingContainer::SetFront(const std::string& value, const Color& color) {
    SetFrontText(value);
    SetFrontColor(color);
}

void GlassWritingContainer::SetRear(const std::string& value, const Color& color) {
    SetRearText(value);
    SetRearColor(color);
}

}  // namespace Ovyn::CarCustomization

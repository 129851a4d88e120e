/*
 * Adapts text inputs to Arabic, one component by drawing and one by filtering. The first hides the
 * input's own label and, after each change or finished edit, writes a shaped copy of the text into
 * a cloned label; the input's text itself is left alone. The second swaps the input's settings for
 * its own at start and puts the stored ones back when destroyed.
 */
#include "game/widgets/controls/ArabicInputs.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Template.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Label.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"

namespace Ovyn {
namespace {

char32_t PinRule(const std::string& /*text*/, int /*index*/, char32_t typed) {
    return StringExtension::AsAsciiDigit(typed);
}

}  // namespace

void ArabicInputField::Describe(Description<ArabicInputField>& type) {
    OVYN_STATE(type, PlaceHolder);
}

void ArabicInputField::OnCreate() {
    inputField = Node().Get<TextInput>();
    if (!inputField || !inputField->TextLabel) return;
    inputField->OnValueChanged.Subscribe(*this, &ArabicInputField::UpdateField);
    inputField->OnEndEdit.Subscribe(*this, &ArabicInputField::UpdateField);

    Label& own = *inputField->TextLabel;
    // Cloned before the original is made transparent, or the copy would be invisible too. It
    // shares the original's parent.
    PlaceHolder = Instantiate(own.Node(), {.Parent = own.Node().Parent()}).Get<Label>();
    PlaceHolder->RightToLeft = false;
    own.Color = kWhite.WithAlpha(0);  // the caret and the selection still work on it
    multiLine = inputField->IsMultiLine();
    UpdateField();
}

Task<> ArabicInputField::UpdateField() {
    const bool isShown = Node().IsActive();
    // Waiting lets several changes in one frame settle; the text is read only afterwards, so each
    // pending call shows the latest. The references are tested after the wait because the objects
    // may be gone by then.
    if (isShown) co_await EndOfFrame();
    if (!inputField || !inputField->TextLabel || !PlaceHolder) co_return;
    const std::string& text = inputField->Text();
    PlaceHolder->SetText(isShown ? StringExtension::FixLetters(DisplayForm(text))
                                 : ProfanityFilter::ReplaceProfanity(text));
}

// Only a multi-line text that opens with a right-to-left character is broken into lines here, to
// the width of the input's own label. The empty test comes first because `front` needs a
// character.
std::string ArabicInputField::DisplayForm(const std::string& text) const {
    const bool wraps = multiLine && !text.empty() && Shaping::IsRightToLeft(Utf8::Decode(text).front());
    if (!wraps) return Shaping::ConvertAsWritten(text, Shaping::DigitMode::Context);

    const Label& own = *inputField->TextLabel;
    // The font size is cut to a whole number for measuring, so 24.6 is measured as 24.
    return Shaping::ConvertWrapped(text, own.TextRect().width, Font ? *Font : Font::Sans(), std::trunc(own.FontSize),
                                   FontStyle::Normal, Shaping::DigitMode::English);
}

void ArabicPinValidator::OnStart() {
    InputField = Node().Get<TextInput>();
    if (!InputField) return;
    InputField->Content = TextInput::ContentType::Custom;
    // Each exchange stores the old setting and sets the new one in one step. `PinRule` takes the
    // place of a validator already there and does not call it.
    PreviousLineType = std::exchange(InputField->Lines, TextInput::LineType::SingleLine);
    PreviousInputType = std::exchange(InputField->Input, TextInput::InputType::Standard);
    PreviousKeyboardType = std::exchange(InputField->Keyboard, TextInput::KeyboardType::Default);
    PreviousCharacterValidation = std::exchange(InputField->Validation, TextInput::CharacterValidation::None);
    PreviousOnValidateInput = std::exchange(InputField->OnValidateInput, PinRule);
}

void ArabicPinValidator::OnDestroy() {
    if (!InputField) return;
    InputField->Lines = PreviousLineType;
    InputField->Input = PreviousInputType;
    InputField->Keyboard = PreviousKeyboardType;
    InputField->Validation = PreviousCharacterValidation;
    InputField->OnValidateInput = PreviousOnValidateInput;
}

}  // namespace Ovyn

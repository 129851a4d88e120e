#pragma once

#include "engine/ui/TextInput.h"

namespace Ovyn {

class Font;

/// Shows a shaped copy of what is typed into the input on its object, over the input's own, invisible text.
class ArabicInputField : public Component {
public:
    /// Measures the line breaks; none for the labels' own font.
    const Ovyn::Font* Font = nullptr;
    /// The shaped copy, made at creation. It is not the hint of an empty field.
    Ref<Label> PlaceHolder;

    /// Refreshes the copy at the end of the frame; on an inactive object at once, masked and not shaped.
    Task<> UpdateField();

    static void Describe(Description<ArabicInputField>& type);

private:
    void OnCreate() override;
    std::string DisplayForm(const std::string& text) const;

    Ref<TextInput> inputField;
    bool multiLine = false;
};

/// Lets the input on its object take digits only, and stores Arabic-Indic ones as ASCII.
class ArabicPinValidator : public Component {
public:
    Ref<TextInput> InputField;

    // The input's own settings, which it gets back when the validator goes.
    TextInput::LineType PreviousLineType{};
    TextInput::InputType PreviousInputType{};
    TextInput::KeyboardType PreviousKeyboardType{};
    TextInput::CharacterValidation PreviousCharacterValidation{};
    TextInput::Validator PreviousOnValidateInput;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Ovyn

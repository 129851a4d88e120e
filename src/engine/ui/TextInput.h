#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Ovyn {

class Label;
struct KeyStroke;

/// A field that the player types into. Its label should be `RightToLeft` and no `RichText`: the text is then shown
/// joined, as typed, with the caret in the right place.
class TextInput : public Control, public DragListener {
public:
    /// `Integer` stands for digit validation; the other two leave the settings below as they are.
    enum class ContentType { Standard, Integer, Custom };
    /// With `MultiLineSubmit` the text wraps, but the return key still ends the editing.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class InputType { Standard, Password };
    /// A wish for the on-screen keyboard of a platform that offers a choice.
    enum class KeyboardType { Default, NumberPad };
    enum class CharacterValidation { None, Digit, Alphanumeric };
    /// Answers the character to insert at `index` of `text` for a typed or pasted one, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t typed)>;

    Ref<Label> TextLabel;
    /// Shown while there is no text.
    Ref<SceneObject> Placeholder;
    /// Shown while the player types.
    Ref<SceneObject> FocusMark;
    /// Holds the label, and is moved inside its parent to keep the caret in sight.
    Ref<Frame> ScrolledArea;
    Color CaretColor = kWhite;
    int CharacterLimit = 0;  ///< For typing; 0 for none.
    bool ReadOnly = false;
    ContentType Content = ContentType::Standard;
    LineType Lines = LineType::SingleLine;
    InputType Input = InputType::Standard;
    KeyboardType Keyboard = KeyboardType::Default;
    CharacterValidation Validation = CharacterValidation::None;
    /// When set, it decides in place of `Validation`.
    Validator OnValidateInput;

    /// Content binds the first two under the same names.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    /// The return key, just before the editing ends.
    Event<const std::string&> OnSubmit;

    TextInput() { PressScale = 1; }
    static void Describe(Description<TextInput>& type);

    const std::string& Text() const { return text; }
    /// Reports a change. Neither limit nor validation applies.
    void SetText(const std::string& newText);
    void SetTextSilently(const std::string& newText);
    bool IsMultiLine() const { return Lines != LineType::SingleLine; }

    bool IsFocused() const;
    void Focus();

    void OnEnable() override { ShowText(); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnFocusLost() override;

private:
    void HandleKey(const KeyStroke& stroke);
    void HandleShortcut(const KeyStroke& stroke);
    void HandleReturn();
    void Type(const std::string& typed);
    char32_t Validate(const std::u32string& characters, int index, char32_t typed) const;
    void Erase(int direction);
    void Commit(const std::u32string& characters, int newCaret);
    void MoveCaret(int index, bool extendSelection);
    int CaretAt(Vec2 screenPoint) const;
    int SelectionStart() const { return std::min(caret, selectionAnchor); }
    int SelectionLength() const { return std::abs(caret - selectionAnchor); }
    void ShowText();
    void ShowCaret();
    Label* HintLabel() const;
    static int HintStart(const Label& hint);
    void ScrollToCaret();

    std::string text;
    int caret = 0;
    int selectionAnchor = 0;
    double caretMovedAt = 0;
    std::vector<Binding> changeBindings;
    std::vector<Binding> endEditBindings;
};

}  // namespace Ovyn

/*
 * Edits a line or block of text from typing events, the clipboard and pointer drags while it holds
 * the interface's focus. Each frame `OnFrame` feeds the events to `Type` or `HandleKey`, then
 * places the caret marks and scrolls them into view. Edits by the player and by `SetText` end in
 * `Commit`, which stores the text, moves the caret, redraws and reports a change. The text is kept
 * as UTF-8, but caret, selection and limit count decoded characters, so indices must not be used
 * as byte offsets.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace Ovyn {
namespace {

constexpr double kBlinkPeriod = 1;  // s
constexpr char32_t kPasswordDot = U'•';

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLatinLetter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

void TextInput::Describe(Description<TextInput>& type) {
    type.Base<Control>();
    OVYN_FIELDS(type, TextLabel, Placeholder, FocusMark, ScrolledArea, CaretColor, CharacterLimit, ReadOnly, Content,
                Lines, Input, Keyboard, Validation);
    // Content sets the text silently, so no binding runs for it.
    type.Property("Text", &TextInput::Text, &TextInput::SetTextSilently);
    type.Field("OnValueChanged", &TextInput::changeBindings);
    type.Field("OnEndEdit", &TextInput::endEditBindings);
    type.Property("IsFocused", &TextInput::IsFocused);
}

void TextInput::SetText(const std::string& newText) {
    Commit(Utf8::Decode(newText), Utf8::Length(newText));
}

void TextInput::SetTextSilently(const std::string& newText) {
    text = Utf8::Repaired(newText);
    caret = selectionAnchor = Utf8::Length(text);
    // A field that is not active skips this, since `OnEnable` shows the text later.
    if (IsActiveAndEnabled()) ShowText();
}

bool TextInput::IsFocused() const {
    return Interface::Focused() == this;
}

void TextInput::Focus() {
    if (!IsUsable() || ReadOnly || IsFocused()) return;
    Interface::SetFocus(this);
    // Comes after `SetFocus`: if another field loses the focus there, its `OnFocusLost` turns
    // typing off.
    Ovyn::Input::SetTyping(true);
    SetActive(FocusMark, true);
    MoveCaret(Utf8::Length(text), false);
}

void TextInput::OnFrame() {
    if (!IsFocused()) return;
    if (!IsUsable()) return Interface::SetFocus(nullptr);
    for (const TypingEvent& event : Ovyn::Input::TypingEvents()) {
        if (const auto* typed = std::get_if<std::string>(&event)) {
            Type(*typed);
        } else {
            HandleKey(std::get<KeyStroke>(event));
        }
        // Return, Escape or a listener may have ended the editing, and the events left over must
        // not reach a field without focus.
        if (!IsFocused()) return;
    }
    ShowCaret();
    ScrollToCaret();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Sets the selection anchor too, from which `OnDrag` then extends. A field without focus gets
    // it on the click instead, with the caret at the end.
    if (IsFocused()) MoveCaret(CaretAt(event.Position), false);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    Focus();
}

void TextInput::OnDrag(const PointerEvent& event) {
    if (IsFocused()) MoveCaret(CaretAt(event.Position), true);
}

void TextInput::OnFocusLost() {
    Ovyn::Input::SetTyping(false);
    SetActive(FocusMark, false);
    if (TextLabel) TextLabel->Marks.reset();
    if (Label* hint = HintLabel()) hint->Marks.reset();
    if (ScrolledArea) ScrolledArea->SetPosition(Vec2(0));
    // A copy, because a listener may set the text while the event still passes a reference to it.
    const std::string edited = text;
    InvokeAll(endEditBindings, edited);
    OnEndEdit.Raise(edited);
}

void TextInput::HandleKey(const KeyStroke& stroke) {
    if (stroke.Control) return HandleShortcut(stroke);
    const std::u32string characters = Utf8::Decode(text);
    // A single right-to-left character makes the arrows run the other way through the whole text:
    // with the caret at 3, the right arrow then leads to 2.
    const int rightward = std::ranges::any_of(characters, Shaping::IsRightToLeft) ? -1 : 1;
    switch (stroke.Key) {
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        case Key::Left: return MoveCaret(caret - rightward, stroke.Shift);
        case Key::Right: return MoveCaret(caret + rightward, stroke.Shift);
        case Key::Home: return MoveCaret(0, stroke.Shift);
        case Key::End: return MoveCaret(static_cast<int>(characters.size()), stroke.Shift);
        case Key::Return: return HandleReturn();
        case Key::Escape: return Interface::SetFocus(nullptr);
        default: return;
    }
}

void TextInput::HandleShortcut(const KeyStroke& stroke) {
    if (stroke.Key == Key::A) {
        // Puts the anchor at the start, so that the second move selects up to the end.
        MoveCaret(0, false);
        MoveCaret(Utf8::Length(text), true);
    } else if (stroke.Key == Key::V) {
        // Pasting goes through `Type`, so limit and validation apply to it as to typing.
        Type(Clipboard::Text());
    } else if ((stroke.Key == Key::C || stroke.Key == Key::X) && SelectionLength() > 0 &&
               Input != InputType::Password) {
        Clipboard::SetText(Utf8::Substring(text, SelectionStart(), SelectionLength()));
        // The selection is known not to be empty here, so direction 0 just removes it.
        if (stroke.Key == Key::X) Erase(0);
    }
}

void TextInput::HandleReturn() {
    if (Lines == LineType::MultiLineNewline) return Type("\n");
    OnSubmit.Raise(std::string(text));
    // A listener of `OnSubmit` may already have moved the focus; clearing it again would take it
    // from whoever holds it now.
    if (IsFocused()) Interface::SetFocus(nullptr);
}

void TextInput::Type(const std::string& typed) {
    std::u32string characters = Utf8::Decode(text);
    // The selection goes first, so its room counts towards the limit: with a limit of 5 and two
    // characters of "hello" selected, pasting "abc" inserts "ab". This works on a copy, and `text`
    // stays as it is until `Commit`.
    characters.erase(SelectionStart(), SelectionLength());
    int index = SelectionStart();
    for (const char32_t character : Utf8::Decode(typed)) {
        if (CharacterLimit > 0 && std::ssize(characters) >= CharacterLimit) break;
        if (const char32_t accepted = Validate(characters, index, character)) characters.insert(index++, 1, accepted);
    }
    // When no character was accepted, nothing is committed, and the selected text survives a
    // refused key.
    if (index > SelectionStart()) Commit(characters, index);
}

char32_t TextInput::Validate(const std::u32string& characters, int index, char32_t typed) const {
    if (typed == U'\n') {
        if (Lines != LineType::MultiLineNewline) return 0;
    } else if (IsControlCharacter(typed) || Shaping::IsDirectionControl(typed) || !Font::Sans().Has(typed)) {
        return 0;  // What no font draws would show as nothing, and a direction control would turn the rest around.
    }
    // Gets the text without the selection and with the characters already accepted from the same
    // input. Its answer is inserted without a further check.
    if (OnValidateInput) return OnValidateInput(Utf8::Encode(characters), index, typed);
    switch (Content == ContentType::Integer ? CharacterValidation::Digit : Validation) {
        case CharacterValidation::Digit: return IsDigit(typed) ? typed : 0;
        case CharacterValidation::Alphanumeric: return IsDigit(typed) || IsLatinLetter(typed) ? typed : 0;
        default: return typed;
    }
}

/// Erases the selection, or without one the character on that side of the caret.
void TextInput::Erase(int direction) {
    // Selects the neighbour and then erases it like any selection. Backspace at the end of "abc"
    // moves the caret from 3 to 2 and erases one character at 2. At the edge of the text the caret
    // is clamped, the selection stays empty and `Commit` finds no change.
    if (SelectionLength() == 0) MoveCaret(caret + direction, true);
    Commit(Utf8::Decode(text).erase(SelectionStart(), SelectionLength()), SelectionStart());
}

void TextInput::Commit(const std::u32string& characters, int newCaret) {
    const std::string edited = Utf8::Encode(characters);
    const bool changed = std::exchange(text, edited) != edited;
    // Must follow the storing of the text, since `MoveCaret` clamps to its length.
    MoveCaret(newCaret, false);
    ShowText();
    if (!changed) return;
    InvokeAll(changeBindings, edited);
    OnValueChanged.Raise(edited);
}

void TextInput::MoveCaret(int index, bool extendSelection) {
    caret = Clamp(index, 0, Utf8::Length(text));
    if (!extendSelection) selectionAnchor = caret;
    // Restarts the blinking, so the caret is lit right after each move.
    caretMovedAt = Time::UnscaledNow();
}

int TextInput::CaretAt(Vec2 screenPoint) const {
    if (!TextLabel) return caret;
    const Vec2 point = Frame::Of(*TextLabel).ScreenToLocal(screenPoint) - TextLabel->TextRect().Min();
    return TextLabel->Typeset().CaretIndexAt(point, Utf8::Length(text));
}

void TextInput::ShowText() {
    SetActive(Placeholder, text.empty());
    if (!TextLabel) return;
    const bool isHidden = Input == InputType::Password;
    // One dot for each character, so that caret positions in the label match those in `text`.
    TextLabel->SetText(isHidden ? Utf8::Encode(std::u32string(Utf8::Length(text), kPasswordDot)) : text);
}

void TextInput::ShowCaret() {
    if (!TextLabel) return;
    // Lit for the first half of each period: at 0.3 s after a move, dark at 0.7 s.
    const bool isLit = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
    // While the hint shows, the caret stands where reading it begins, rather than across a centred one.
    Label* hint = text.empty() ? HintLabel() : nullptr;
    if (hint) {
        hint->Marks = TextMarks{.Caret = isLit ? std::optional(HintStart(*hint)) : std::nullopt, .Color = CaretColor};
        TextLabel->Marks.reset();
        return;
    }
    if (Label* idle = HintLabel()) idle->Marks.reset();
    TextLabel->Marks = TextMarks{.SelectionStart = SelectionStart(),
                                 .SelectionEnd = SelectionStart() + SelectionLength(),
                                 .Caret = isLit ? std::optional(caret) : std::nullopt,
                                 .Color = CaretColor};
}

Label* TextInput::HintLabel() const {
    return Placeholder ? Placeholder->Get<Label>() : nullptr;
}

/// The hint's first or last character, whichever leads in the interface's reading direction.
int TextInput::HintStart(const Label& hint) {
    const TextLayout& layout = hint.Typeset();
    const int end = Utf8::Length(hint.Text());
    const bool endIsLeft = layout.CaretPosition(end).x < layout.CaretPosition(0).x;
    // A left-to-right hint has its end on the right: 0 is returned in a left-to-right interface,
    // the end in a right-to-left one. For a right-to-left hint it is the reverse.
    return endIsLeft == Interface::IsRightToLeft() ? 0 : end;
}

void TextInput::ScrollToCaret() {
    if (!TextLabel || !ScrolledArea) return;
    const TextLayout& layout = TextLabel->Typeset();
    if (!layout.Overflows()) return ScrolledArea->SetPosition(Vec2(0));
    const Vec2 lowest(0, Font::kDescent * layout.FontSize());
    const Vec2 highest = TextLabel->TextRect().Size() - Vec2(0, Font::kAscent * layout.FontSize());
    const Vec2 shown = layout.CaretPosition(caret) + ScrolledArea->Position();
    // Zero while the caret is in view. With a text area 200 wide and the caret at 250, `shown` is
    // held to 200 and the area moves by -50; in the next frame nothing is left to correct. The
    // lower bound is applied last and wins if the area is too small for both.
    Vec2 correction = glm::max(glm::min(shown, highest), lowest) - shown;
    if (!IsMultiLine()) correction.y = 0;
    ScrolledArea->SetPosition(ScrolledArea->Position() + correction);
}

}  // namespace Ovyn

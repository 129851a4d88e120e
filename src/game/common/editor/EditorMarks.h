#pragma once

#include <string>

#include "engine/core/Records.h"

// Marks for editing tools, given in a type's description and never read by the game:
//     type.Method("SaveAll", &Garage::SaveAll).Mark(ButtonAttribute{"Save All"});
namespace Ovyn::EditorTools {

template <class Attribute>
EditorMark AsMark(const Attribute& attribute) {
    return {std::string(TypeOf<Attribute>().Name), ToJson(attribute)};
}

/// Offers a method as a button.
struct ButtonAttribute {
    std::string Text;
    bool PlayModeOnly = false;
    bool AddSpace = false;

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<ButtonAttribute>& type) { OVYN_FIELDS(type, Text, AddSpace, PlayModeOnly); }
};

/// Heads a class.
struct ClassHeaderAttribute {
    std::string Header;
    bool OpenClose = true;
    std::string IconName = "icon_v2";
    bool UseHelpBox = true;
    std::string HelpBoxText;

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<ClassHeaderAttribute>& type) {
        OVYN_FIELDS(type, Header, OpenClose, IconName, UseHelpBox, HelpBoxText);
    }
};

/// Heads a group of fields.
struct HeaderAttribute {
    std::string Title;
    int FontSize = 15;
    float Height = 70;
    Color TextColor{0.7f, 0.7f, 0.7f, 1};
    Color BackColor{0.16f, 0.16f, 0.16f, 1};

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<HeaderAttribute>& type) {
        OVYN_FIELDS(type, Title, FontSize, Height, TextColor, BackColor);
    }
};

struct SeparatorAttribute {
    std::string Title;
    bool WithOffset = false;
    int FontSize = 14;

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<SeparatorAttribute>& type) { OVYN_FIELDS(type, Title, WithOffset, FontSize); }
};

/// Offers a field's values as a list.
struct DropDownAttribute {
    /// The member that supplies the entries.
    std::string ValuesName;

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<DropDownAttribute>& type) { OVYN_FIELDS(type, ValuesName); }
};

enum class InfoBoxType { Normal, Warning, Error };

struct InfoBoxAttribute {
    std::string Text;
    InfoBoxType Type = InfoBoxType::Normal;

    operator EditorMark() const { return AsMark(*this); }
    static void Describe(Description<InfoBoxAttribute>& type) { OVYN_FIELDS(type, Text, Type); }
};

struct ReadOnlyAttribute {
    operator EditorMark() const { return {"ReadOnlyAttribute"}; }
};

/// Unfolds the asset that a field refers to.
struct NestedEditorAttribute {
    operator EditorMark() const { return {"NestedEditorAttribute"}; }
};

struct EnumFlagsAttribute {
    operator EditorMark() const { return {"EnumFlagsAttribute"}; }
};

}  // namespace Ovyn::EditorTools

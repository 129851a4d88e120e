/*
 * Finds the widgets that are on show and looks for text faults in their labels. The visible list
 * is all screen widgets less those that are transparent or outside their clip. Each enabled label
 * among them is judged by its typeset glyphs, and the faults are gathered into one failure, so a
 * single check names them together.
 */
#include "pilot/LabelChecks.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Screen.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "pilot/Script.h"

namespace Ovyn {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Strict, so rectangles that merely share an edge do not overlap.
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

bool HasPlaceholder(std::string_view text) {
    // Matches one digit between braces, so {0} counts while {10} and {name} do not.
    for (size_t at = text.find('{'); at != text.npos && at + 2 < text.size(); at = text.find('{', at + 1)) {
        // The cast is needed because isdigit is undefined for negative chars, which UTF-8 bytes
        // can be.
        if (std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}') return true;
    }
    return false;
}

std::vector<std::string> FaultsOf(const Label& label) {
    std::vector<std::string> faults;
    std::string drawn;
    for (const PlacedGlyph& glyph : label.Typeset().Glyphs()) {
        // Rebuilt from the glyphs, so the text checks below see what was laid out and not the
        // label's source text.
        drawn += Utf8::Encode(glyph.Code);
        if (!glyph.Glyph->Face) faults.push_back(fmt::format("lacks U+{:04X}", static_cast<unsigned>(glyph.Code)));
    }
    // An input scrolls what does not fit.
    if (label.Typeset().Overflows() && !label.Node().GetInParents<TextInput>()) faults.push_back("spills out");
    if (HasPlaceholder(drawn)) faults.push_back("has an unfilled placeholder");
    if (Shaping::HasUnshapedArabic(drawn)) faults.push_back("is not shaped");
    return faults;
}

}  // namespace

std::vector<Widget> VisibleWidgets() {
    const Rect screen = Rect::Between(Vec2(0), Vec2(Screen::Width(), Screen::Height()));
    std::vector<Widget> widgets = ScreenWidgets();
    std::erase_if(widgets, [&](const Widget& widget) {
        return widget.Paint.Alpha <= 0 || !Overlap(widget.Frame->ScreenRect(), widget.Paint.Clip.value_or(screen));
    });
    return widgets;
}

void CheckLabels() {
    std::vector<std::string> complaints;
    for (const Widget& widget : VisibleWidgets()) {
        const Label* label = FindEnabled<Label>(widget.Frame->Node());
        if (!label || label->Color.a <= 0) continue;
        for (const std::string& fault : FaultsOf(*label)) {
            complaints.push_back(fmt::format("{} \"{}\" {}", label->Node().Path(), label->Text(), fault));
        }
    }
    if (!complaints.empty()) throw ScriptFailure(Join(complaints, "\n  "));
}

}  // namespace Ovyn

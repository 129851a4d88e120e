/*
 * Draws one symbol of the icon font, centred in its frame. The name is resolved to a character
 * when it is set; 0 means no icon, and then nothing is painted, listed or asked of a layout.
 */
#include "engine/ui/Icon.h"

#include "engine/text/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"

namespace Ovyn {

void Icon::Describe(Description<Icon>& type) {
    type.Base<Graphic>();
    type.Property("Name", &Icon::Name, &Icon::SetName);
    OVYN_FIELDS(type, Mirror);
}

void Icon::SetName(const std::string& iconName) {
    name = iconName;
    character = name.empty() ? 0 : Font::FindIcon(name).value_or(0);
    if (!name.empty() && character == 0) Log::Error("[Icon] {}: there is no icon \"{}\".", LogName(), name);
}

void Icon::Paint(Painter& painter, const Rect& rect) const {
    if (character == 0) return;
    // An icon fills the em square, which stands on the baseline.
    const Vec2 em = std::min(rect.width, rect.height) * Vec2(Mirror && Interface::IsRightToLeft() ? -1 : 1, 1);
    // A mirrored icon has a negative width, so its pen starts on the right: 20 wide around 50, it
    // runs from 60 back to 40.
    const Vec2 pen = rect.Center() - em / 2.0f;
    const Glyph& glyph = Font::Icons().Find(character);
    if (const auto* shadow = FindEnabled<Shadow>(Node())) {
        // Multiplied by the icon's own alpha, so the shadow fades along with it.
        painter.Letter(glyph, pen + shadow->Offset, em, shadow->Color.WithAlpha(shadow->Color.a * Color.a));
    }
    painter.Letter(glyph, pen, em, Color);
}

void Icon::ListGlyphs(std::vector<const Glyph*>& glyphs) const {
    if (character != 0) glyphs.push_back(&Font::Icons().Find(character));
}

}  // namespace Ovyn

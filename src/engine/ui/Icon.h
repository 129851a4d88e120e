#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Ovyn {

/// A symbol of the icon font, as large as fits its frame.
class Icon : public Graphic, public SizedContent {
public:
    /// Point the other way while the interface reads from the right.
    bool Mirror = false;

    static void Describe(Description<Icon>& type);

    /// Such as "settings"; empty for none. An unknown name is a logged error.
    const std::string& Name() const { return name; }
    void SetName(const std::string& iconName);

    /// As wide as its frame is high; nothing without a name.
    float PreferredWidth() const override { return character != 0 ? Frame::Of(*this).Size().y : 0; }
    float PreferredHeight(float width) const override { return character != 0 ? width : 0; }
    void Paint(Painter& painter, const Rect& rect) const override;
    void ListGlyphs(std::vector<const Glyph*>& glyphs) const override;

private:
    std::string name;
    char32_t character = 0;
};

}  // namespace Ovyn

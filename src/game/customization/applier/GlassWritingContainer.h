#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Ovyn {

class Label;

namespace CarCustomization {

/// The two labels on a car's glass. Each has a parent that shows only while it has a text.
class GlassWritingContainer : public Component {
public:
    Ref<Label> FrontGlassText;
    Ref<Label> RearGlassText;

    /// What a player typed, as the label should draw it: masked, wrapped to its width and shaped.
    static std::string DisplayForm(const std::string& typed, const Label& label);

    // The texts are given in display form.
    void SetFrontText(const std::string& value);
    void SetRearText(const std::string& value);
    void SetFrontColor(const Color& color);
    void SetRearColor(const Color& color);
    void SetFront(const std::string& value, const Color& color);
    void SetRear(const std::string& value, const Color& color);

    static void Describe(Description<GlassWritingContainer>& type);
};

}  // namespace CarCustomization
}  // namespace Ovyn

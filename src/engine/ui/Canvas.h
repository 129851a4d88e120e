#pragma once

#include "engine/ui/Frame.h"

namespace Ovyn {

/// The root of a screen's widgets. It covers the screen, scaled so that it is 1080 units high: text and touch targets
/// take the same share of the height at every shape. A 21:9 screen is 2520 wide, a 4:3 one only 1440, the narrowest
/// that the screens are laid out for; a narrower screen keeps 1440 units across. Under another canvas it only lifts
/// its part to another `Order`.
class Canvas final : public Component {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};
    static constexpr float kNarrowestWidth = 1440;  // units: a 4:3 screen

    /// Higher ones lie on top and get the fingers first.
    int Order = 0;

    static void Describe(Description<Canvas>& type);
    /// The enabled canvases that lie under no other, oldest first.
    static std::vector<Canvas*> Roots();
    /// Pixels in one unit.
    static float Scale();

    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout();

private:
    bool IsRoot() const;
    void CoverScreen();
};

}  // namespace Ovyn

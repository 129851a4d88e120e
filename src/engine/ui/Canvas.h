#pragma once

#include "engine/ui/Frame.h"

namespace Ovyn {

/// The root of a screen's widgets. It covers the screen, scaled so that 1920 × 1080 units always fit: a 4:3 screen
/// is higher than that and a 21:9 one wider. Under another canvas it only lifts its part to another `Order`.
class Canvas final : public Component {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};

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

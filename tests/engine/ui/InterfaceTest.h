#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Types.h"
#include "support/Fingers.h"
#include "support/SceneTest.h"

namespace Ovyn {

/// A world with the interface alone, on a screen where a canvas unit is a pixel.
class InterfaceTest : public SceneTest {
protected:
    InterfaceTest() {
        RegisterUiTypes();
        Screen::SetSize(1920, 1080);
        Interface::SetRightToLeft(false);
        world.AddSystem<InterfaceSystem>();
    }

    /// `children` is what stands between the braces of a canvas's children.
    void Show(const std::string& children) {
        canvas = Build(R"({"Canvas": {}, "children": {)" + children + "}}");
        RunFrames(1);
    }

    SceneObject& At(std::string_view name) const { return *Ref(canvas->FindBelow(name)); }
    Rect RectOf(std::string_view name) const { return Frame::Of(At(name)).ScreenRect(); }

    template <class T>
    T& Get(std::string_view name) const {
        return *Ref(At(name).Get<T>());
    }

    Ref<SceneObject> canvas;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Ovyn

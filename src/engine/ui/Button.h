#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Ovyn {

class Button : public Control {
public:
    /// Content binds it under the same name; those calls come first, and `Clear` leaves them.
    Event<> OnClick;

    static void Describe(Description<Button>& type);

    /// Does what a tap does, usable or not.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<Binding> clickBindings;
};

}  // namespace Ovyn

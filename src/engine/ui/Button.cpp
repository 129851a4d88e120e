/*
 * A tap on a usable button raises the interface's tap event, then runs the content's bindings and
 * last the subscribers of `OnClick`.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Interface.h"

namespace Ovyn {

void Button::Describe(Description<Button>& type) {
    type.Base<Control>();
    type.Field("OnClick", &Button::clickBindings);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    InvokeAll(clickBindings);
    OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    Interface::OnTap().Raise();
    Click();
}

}  // namespace Ovyn

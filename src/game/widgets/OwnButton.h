#pragma once

#include "engine/ui/Button.h"
#include "game/common/Callbacks.h"

namespace Ovyn {

/// Runs `action` at each click of the button on the component's own object, if there is one.
inline void OnOwnButtonClick(const Component& owner, VoidCallback action) {
    if (Button* button = owner.Node().Get<Button>()) button->OnClick.Subscribe(owner, std::move(action));
}

}  // namespace Ovyn

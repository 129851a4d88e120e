#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Button;
class Label;

/// Shows the room's name during play. Outside a room it removes its object.
class RoomNameLabel final : public Component {
public:
    Ref<Label> RoomNameTxt;
    Ref<Button> CopyBttn;  ///< Optional.

    static void Describe(Description<RoomNameLabel>& type);

private:
    void OnCreate() override;
};

}  // namespace Ovyn

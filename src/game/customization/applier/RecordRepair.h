#pragma once

#include "game/profile/CarCustomData.h"

namespace Ovyn::CarCustomization {

/// A record may come from another player. Each number that meshes or physics could not work with takes its field's
/// default, with a line in the log; one that is merely extreme stays.
void RepairNumbers(CarCustomData& record);

}  // namespace Ovyn::CarCustomization

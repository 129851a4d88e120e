#pragma once

#include "game/profile/CarCustomData.h"

namespace Ovyn::CarCustomization {

/// A record may come from another player. Each number that meshes or physics could not work with takes its field's
/// default, with a line in the log; one that is merely extreme stays.
void RepairNumbers(CarCustomData& record);

/// An entry that the car cannot be built from takes the one of `standard`, the car's own default record, with a line
/// in the log, so that the rest of the record still applies: missing paint or wheels, and a rim that does not exist.
void RepairEntries(CarCustomData& record, const CarCustomData& standard, int rimCount);

}  // namespace Ovyn::CarCustomization

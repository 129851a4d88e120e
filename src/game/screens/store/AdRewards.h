#pragma once

#include <string_view>

/// Currency for watching an ad. A reward is granted and announced even if the screen that offered it is gone by then.
namespace Ovyn::AdRewards {

void OfferGold(std::string_view placement, int amount);
void OfferToken(std::string_view placement);

}  // namespace Ovyn::AdRewards

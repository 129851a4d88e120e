#pragma once

#include <string>
#include <string_view>

/// Currency for watching an ad. A reward is granted and announced even if the screen that offered it is gone by then.
namespace Ovyn::AdRewards {

void OfferGold(std::string_view placement, int amount);
void OfferToken(std::string_view placement);

/// The popup that ends every grant. The message is ready for a label.
void Congratulate(const std::string& message);

}  // namespace Ovyn::AdRewards

#pragma once

#include <functional>

#include "game/profile/PlayerData.h"

namespace Ovyn::Payment {

/// Takes `price` from one balance of the profile and makes `grant` in the profile in memory, then saves the two in one
/// write and announces the new balance: a stored profile never holds the price paid without what it bought. The grant
/// returns false to call the purchase off. False, changing nothing, when the balance cannot take the price or the
/// grant was called off.
bool Pay(int PlayerCurrency::* balance, int price, const std::function<bool()>& grant);

}  // namespace Ovyn::Payment

/*
 * Carries out a purchase on the profile in memory, and saves and announces it only once the grant
 * has succeeded.
 */
#include "game/screens/store/Payment.h"

#include "game/profile/DataManager.h"

namespace Ovyn::Payment {

bool Pay(int PlayerCurrency::* balance, int price, const std::function<bool()>& grant) {
    int& held = DataManager::Data().Currency.*balance;
    // A negative price would add to the balance when subtracted.
    if (price < 0 || held < price) return false;
    const int before = held;
    held -= price;
    try {
        if (!grant()) {
            held = before;
            return false;
        }
    } catch (...) {
        held = before;
        throw;
    }
    DataManager::SaveData();
    DataManager::OnCurrencyChange.Raise();
    return true;
}

}  // namespace Ovyn::Payment

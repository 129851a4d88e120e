/*
 * Makes a row's id from a random number plus the current time, cut to a whole number.
 */
#include "game/common/ObjectPooler.h"

#include "engine/core/Random.h"

namespace Ovyn::Common {

std::int64_t PoolObjectBase::GenerateId() {
    constexpr int kIdLimit = 89'897'787;
    return static_cast<std::int64_t>(static_cast<float>(Random::Range(1, kIdLimit)) + Time::Now());
}

}  // namespace Ovyn::Common

/*
 * Prices a refill in 64-bit arithmetic, so a large refill count cannot overflow int before the
 * clamp.
 */
#include "game/frame/data/PlayerStats.h"

#include <algorithm>

int PlayerStats::GetRefillPrice(int refillsBought) const {
    const int64_t price = static_cast<int64_t>(refillStartPrice) + static_cast<int64_t>(refillsBought) * refillIncrementPrice;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    return static_cast<int>(std::clamp<int64_t>(price, 0, std::max(refillMaxPrice, 0)));
}

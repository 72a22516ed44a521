/*
 * Computes a buff's effect on an attribute and carries writes through it. Modify derives the
 * buffed value from the base, so a second buff replaces the first instead of stacking on it. Set
 * then moves base and buffed value together, and ClampInto bounds whichever of the two Get
 * returns.
 */
#include "game/player/AttributeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"

namespace GameBuffs::PlayerAttributes {

namespace {

// Zero within single-precision tolerance.
bool IsZero(float value) {
    // The relative term stays below the value's own magnitude, so in effect only magnitudes under
    // eight denormal steps count as zero; 1e-30 does not.
    const float tolerance = std::max(1e-6f * std::fabs(value), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(value) < tolerance;
}

}  // namespace

void AttributeData::Set(float amount) {
    if (BuffedAmount) {
        // With base 10 and buffed 15, writing 12 gives a difference of -3: base 7, buffed 12.
        const float difference = amount - *BuffedAmount;
        BaseAmount = difference + BaseAmount;
        BuffedAmount = difference + *BuffedAmount;
        return;
    }
    BaseAmount = BaseAmount + (amount - BaseAmount);
}

bool AttributeData::Modify(AttributeModifierType modifierType, float value) {
    if (IsZero(value)) {
        engine::Debug::LogError("Buff modifier value cannot be 0!");
        return false;
    }
    switch (modifierType) {
    case AttributeModifierType::Addition: BuffedAmount = BaseAmount + value; break;
    case AttributeModifierType::Multiplication: BuffedAmount = BaseAmount * value; break;
    case AttributeModifierType::Division: BuffedAmount = BaseAmount / value; break;
    case AttributeModifierType::Override: BuffedAmount = value; break;
    default: BuffedAmount.reset(); break;
    }
    return true;
}

void AttributeData::ClampInto(float low, float high) {
    if (BuffedAmount) BuffedAmount = std::clamp(*BuffedAmount, low, high);
    else BaseAmount = std::clamp(BaseAmount, low, high);
}

bool IsKnownKind(const std::string& name) {
    const auto& kinds = AttributeKindNames();
    return std::find(kinds.begin(), kinds.end(), name) != kinds.end();
}

}  // namespace GameBuffs::PlayerAttributes

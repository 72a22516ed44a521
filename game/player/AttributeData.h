#pragma once
// One buffable attribute of the survivor: a base value and, while a timed buff holds it, a buffed
// value computed from the base. Reading gives the buffed value when there is one; writing keeps the
// buff's offset, so the base carries every change made while the buff lasts.
//
// The six kinds carry no data of their own; a kind is known by its full name, which is how the
// item data's buff modifiers name the attribute they change.
#include <optional>
#include <string>

#include "game/frame/data/BuffEffectBase.h"

namespace GameBuffs::PlayerAttributes {

class AttributeData {
public:
    std::optional<float> BuffedAmount;
    float BaseAmount = 0;

    explicit AttributeData(float baseAmount = 0) : BaseAmount(baseAmount) {}
    virtual ~AttributeData() = default;

    // The kind's full name, "GameBuffs.PlayerAttributes.HungerAmount".
    virtual const char* KindName() const = 0;

    float Get() const { return BuffedAmount ? *BuffedAmount : BaseAmount; }
    void Set(float amount);
    // Sets the buffed value from the base; false (with the error logged) for a modifier of 0, which
    // changes nothing.
    bool Modify(AttributeModifierType modifierType, float value);
    void Reset() { BuffedAmount.reset(); }
    // Keeps the value read within [low, high]: the buffed value while buffed, else the base.
    void ClampInto(float low, float high);
};

// The kinds, in the order of AttributeKindNames().
class HealthAmount : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.HealthAmount";
    const char* KindName() const override { return Name; }
};
class EnergyAmount : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.EnergyAmount";
    const char* KindName() const override { return Name; }
};
class HungerAmount : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.HungerAmount";
    const char* KindName() const override { return Name; }
};
class EnergyLossRate : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.EnergyLossRate";
    const char* KindName() const override { return Name; }
};
class HungerGrowRate : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.HungerGrowRate";
    const char* KindName() const override { return Name; }
};
class TrainingEndurance : public AttributeData {
public:
    using AttributeData::AttributeData;
    static constexpr const char* Name = "GameBuffs.PlayerAttributes.TrainingEndurance";
    const char* KindName() const override { return Name; }
};

// Whether `name` names one of the six kinds.
bool IsKnownKind(const std::string& name);

}  // namespace GameBuffs::PlayerAttributes

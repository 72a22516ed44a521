#pragma once
// A group of the survivor's attributes, one per kind, that the buff system changes together. A set
// registers itself with the buff system when it is made and leaves it when it goes.
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"
#include "game/player/AttributeData.h"

namespace GameBuffs::Systems {
class GameBuffsSystem;
}

namespace GameBuffs::PlayerAttributes {

class AttributesSet {
public:
    using Table = std::map<std::string, std::shared_ptr<AttributeData>>;

    explicit AttributesSet(Systems::GameBuffsSystem* system);
    virtual ~AttributesSet();
    AttributesSet(const AttributesSet&) = delete;
    AttributesSet& operator=(const AttributesSet&) = delete;

    // Kind name -> attribute.
    const Table& Attributes() const { return attributes_; }
    // The attribute of the named kind; nullptr when the set has none.
    AttributeData* Find(const std::string& kindName) const;
    std::shared_ptr<AttributeData> FindShared(const std::string& kindName) const;

protected:
    template <class Kind>
    void Add(float baseAmount = 0) {
        attributes_[Kind::Name] = std::make_shared<Kind>(baseAmount);
    }

private:
    Table attributes_;
    engine::Ref<Systems::GameBuffsSystem> system_;
};

// Food, energy and health.
class PlayerMainStats : public AttributesSet {
public:
    explicit PlayerMainStats(Systems::GameBuffsSystem* system);
    AttributeData* GetHealthAmount() const { return Find(HealthAmount::Name); }
    AttributeData* GetEnergyAmount() const { return Find(EnergyAmount::Name); }
    AttributeData* GetHungerAmount() const { return Find(HungerAmount::Name); }
};

// The online loss rates (seeded from the stat rules; the stat tick reads the rules themselves).
class PlayerStatsParameters : public AttributesSet {
public:
    explicit PlayerStatsParameters(Systems::GameBuffsSystem* system);
    AttributeData* GetEnergyLossRate() const { return Find(EnergyLossRate::Name); }
    AttributeData* GetHungerGrowRate() const { return Find(HungerGrowRate::Name); }
};

// The trained value the endurance training sets: maximum health is it plus 1.
class PlayerUpgradesParameters : public AttributesSet {
public:
    explicit PlayerUpgradesParameters(Systems::GameBuffsSystem* system);
    AttributeData* GetTrainingEndurance() const { return Find(TrainingEndurance::Name); }
    std::shared_ptr<AttributeData> TrainingEnduranceShared() const { return FindShared(TrainingEndurance::Name); }
};

}  // namespace GameBuffs::PlayerAttributes

/*
 * Fills the attribute groups and ties their lifetime to the buff system. The base constructor
 * registers the set before a derived constructor adds its kinds, so the table is still empty while
 * RegisterAttributeSet runs.
 */
#include "game/player/AttributesSet.h"

#include "game/player/GameBuffsSystem.h"

namespace GameBuffs::PlayerAttributes {

AttributesSet::AttributesSet(Systems::GameBuffsSystem* system) : system_(system) {
    if (system) system->RegisterAttributeSet(this);
}

AttributesSet::~AttributesSet() {
    // The reference is tested first because a set may be made without a system or outlive it.
    if (Systems::GameBuffsSystem* system = system_.get()) system->UnregisterAttributeSet(this);
}

AttributeData* AttributesSet::Find(const std::string& kindName) const {
    const auto it = attributes_.find(kindName);
    return it == attributes_.end() ? nullptr : it->second.get();
}

// The result shares ownership, so an attribute lives on after its set for as long as a caller
// holds it.
std::shared_ptr<AttributeData> AttributesSet::FindShared(const std::string& kindName) const {
    const auto it = attributes_.find(kindName);
    return it == attributes_.end() ? nullptr : it->second;
}

PlayerMainStats::PlayerMainStats(Systems::GameBuffsSystem* system) : AttributesSet(system) {
    Add<HealthAmount>();
    Add<EnergyAmount>();
    Add<HungerAmount>();
}

PlayerStatsParameters::PlayerStatsParameters(Systems::GameBuffsSystem* system) : AttributesSet(system) {
    Add<EnergyLossRate>();
    Add<HungerGrowRate>();
}

PlayerUpgradesParameters::PlayerUpgradesParameters(Systems::GameBuffsSystem* system) : AttributesSet(system) {
    Add<TrainingEndurance>();
}

}  // namespace GameBuffs::PlayerAttributes

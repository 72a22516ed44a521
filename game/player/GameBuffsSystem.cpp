/*
 * Puts timed changes on the attributes of the registered sets and takes them back when the time
 * runs out. Applying a buff gives it a new id, records that id in holders_ for the attributes it
 * changed, and starts a timer whose end calls Expire with the same id. A set has to be registered
 * before a buff is applied, since running buffs are not passed on to sets added later.
 */
#include "game/player/GameBuffsSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include <fmt/format.h>

namespace GameBuffs::Systems {

using PlayerAttributes::AttributeData;
using PlayerAttributes::AttributesSet;

void GameBuffsSystem::RegisterAttributeSet(AttributesSet* set) {
    if (!set) return;
    // A set listed twice would get each modifier twice from a single buff.
    if (std::find(_registeredAttributesSets.begin(), _registeredAttributesSets.end(), set) == _registeredAttributesSets.end())
        _registeredAttributesSets.push_back(set);
}

void GameBuffsSystem::UnregisterAttributeSet(AttributesSet* set) {
    std::erase(_registeredAttributesSets, set);
}

void GameBuffsSystem::ApplyBuffToPlayer(const BuffEffectBase& buffEffect) {
    const uint64_t buffId = ++nextBuffId_;
    for (AttributesSet* set : _registeredAttributesSets) {
        for (const AttributeModifierInfo& modifier : buffEffect.AttributeModifierInfos) {
            if (!PlayerAttributes::IsKnownKind(modifier.AttributeName)) continue;
            std::shared_ptr<AttributeData> attribute = set->FindShared(modifier.AttributeName);
            if (!attribute) continue;
            // The buff becomes the holder only when Modify returns true; otherwise an earlier
            // holder keeps its claim and its expiry still resets the attribute.
            if (attribute->Modify(modifier.ModifierType, modifier.ModifierValue)) holders_[attribute.get()] = buffId;
            // The shared pointer kept in this list also keeps the raw pointer keys of holders_
            // valid, even when the set lets go of the attribute.
            if (std::find(_activeBuffsOnAttributes.begin(), _activeBuffsOnAttributes.end(), attribute) ==
                _activeBuffsOnAttributes.end())
                _activeBuffsOnAttributes.push_back(attribute);
        }
    }
    std::string names;
    for (const auto& attribute : _activeBuffsOnAttributes) names += (names.empty() ? "" : ", ") + std::string(attribute->KindName());
    engine::Debug::Log(fmt::format("Attributes being changed by buff: {0}, all attributes affected count: {1}", names,
                                   _activeBuffsOnAttributes.size()));
    const int64_t duration = buffEffect.DurationInSeconds;
    engine::Subscription expiry = engine::Reactive::Timer(
        static_cast<double>(duration),
        [duration](int64_t elapsed) { engine::Debug::Log(fmt::format("Buff seconds remaining: {0}", duration - elapsed)); },
        [this, buffId] { Expire(buffId); });
    expiry.AddTo(this);
    expiries_[buffId] = expiry;
    onBuffsChanged.Invoke();
}

void GameBuffsSystem::Expire(uint64_t buffId) {
    engine::Debug::Log("Buff expired.");
    expiries_.erase(buffId);
    for (const auto& attribute : _activeBuffsOnAttributes) {
        const auto holder = holders_.find(attribute.get());
        // With buff 1 on two attributes and buff 2 later on the second, the end of buff 1 resets
        // the first and skips the second, whose holder is 2.
        if (holder == holders_.end() || holder->second != buffId) continue;
        attribute->Reset();
        holders_.erase(holder);
    }
    onBuffsChanged.Invoke();
}

void GameBuffsSystem::OnDestroy() {
    // The timers' callbacks capture this component, so none of them may fire once it is gone.
    for (auto& [id, expiry] : expiries_) expiry.Dispose();
    expiries_.clear();
}

}  // namespace GameBuffs::Systems

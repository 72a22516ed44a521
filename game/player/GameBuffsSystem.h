#pragma once
// The buff system of the survivor (a component on the survivor's manager object): it knows the
// attribute sets, applies a timed buff effect to every attribute the effect's modifiers name, and
// ends the buff when its time is up.
//
// A second buff on an attribute replaces the first one's buffed value (both are computed from the
// base; they do not stack). When a buff ends it removes the buffed value only of the attributes it
// still holds: an attribute a later buff took over keeps that buff until the later one ends, so a
// 60-second and a 300-second buff on different attributes end at 60 and 300 seconds.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reactive/Reactive.h"
#include "engine/runtime/Component.h"
#include "game/frame/data/BuffEffectBase.h"
#include "game/player/AttributesSet.h"

namespace GameBuffs::Systems {

class GameBuffsSystem : public engine::Component {
public:
    // Raised after a buff has been applied and after one has ended.
    engine::Event<> onBuffsChanged;

    void RegisterAttributeSet(PlayerAttributes::AttributesSet* set);
    void UnregisterAttributeSet(PlayerAttributes::AttributesSet* set);
    void ApplyBuffToPlayer(const BuffEffectBase& buffEffect);

    // Every attribute a buff has touched so far, in the order first touched (never emptied).
    const std::vector<std::shared_ptr<PlayerAttributes::AttributeData>>& ActiveBuffsOnAttributes() const {
        return _activeBuffsOnAttributes;
    }
    // Buffs applied and not yet ended.
    int RunningBuffsCount() const { return static_cast<int>(expiries_.size()); }

    void OnDestroy() override;

private:
    void Expire(uint64_t buffId);

    std::vector<PlayerAttributes::AttributesSet*> _registeredAttributesSets;
    std::vector<std::shared_ptr<PlayerAttributes::AttributeData>> _activeBuffsOnAttributes;
    // The buff whose value each buffed attribute holds now.
    std::map<PlayerAttributes::AttributeData*, uint64_t> holders_;
    std::map<uint64_t, engine::Subscription> expiries_;
    uint64_t nextBuffId_ = 0;
};

}  // namespace GameBuffs::Systems

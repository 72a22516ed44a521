#pragma once
// What the buff panel asks of its draw: an offer of buffs of different kinds, and taking one.
#include <utility>
#include <vector>

#include "game/frame/data/BuffSettings.h"

using BuffOffer = std::vector<std::pair<Enums::BuffType, BuffSettings::BuffModel>>;

class IBuffLogic {
public:
    virtual ~IBuffLogic() = default;
    // One buff for each of up to three kinds not taken yet this visit, in a fresh random order.
    virtual BuffOffer GetRandomBuffs() = 0;
    virtual void ApplyReward(Enums::BuffType kind, const BuffSettings::BuffModel& buff) = 0;
};

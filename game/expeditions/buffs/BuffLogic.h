#pragma once
// Draws the buff giver's offer and applies the buff taken. It belongs to the location's buff panel,
// so the kinds it remembers as taken cover one location visit; a kind taken is never offered again.
#include <vector>

#include "game/expeditions/buffs/IBuffLogic.h"

class BuffLogic : public IBuffLogic {
public:
    explicit BuffLogic(const BuffSettings* buffSettings);

    BuffOffer GetRandomBuffs() override;
    // Remembers the kind and puts the buff into the expeditions manager's table of the visit.
    void ApplyReward(Enums::BuffType kind, const BuffSettings::BuffModel& buff) override;

    // "+10%" for a percentage buff of 10, "+2 " for a flat buff of 2.
    static std::string RewardText(const BuffSettings::BuffModel& buff);

private:
    const BuffSettings* _buffSettings = nullptr;
    std::vector<Enums::BuffType> _appliedBuffTypes;
};

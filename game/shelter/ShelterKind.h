#pragma once
// What every room kind shares: its definition seen as the kind's own definition class (`data`,
// taken when the room sets up and by the upgrade getters when still empty), and the upgrade
// getters, which read row `lvl` of the definition's rows and give 0 beyond them.
#include "game/shelter/Shelter.h"

template <class Data>
class ShelterKind : public Shelter {
public:
    const Data* data = nullptr;

    void SetupStart() override { data = dynamic_cast<const Data*>(ShelterData); }

    int GetUpgradePremiumPrice(int lvl) override { return Typed() ? Typed()->GetUpgradePremiumPrice(lvl) : 0; }
    int GetUpgradePrice(int lvl) override { return Typed() ? Typed()->GetUpgradePrice(lvl) : 0; }
    int GetUpgradeTime(int lvl) override { return Typed() ? Typed()->GetUpgradeTime(lvl) : 0; }
    int GetRequiredUpgradeLvl(int lvl) override { return Typed() ? Typed()->GetRequiredUpgradeLvl(lvl) : 0; }
    int GetRoomMaxLvl() override { return Typed() ? Typed()->GetRoomMaxLvl() : 0; }

protected:
    const Data* Typed() {
        if (!data) data = dynamic_cast<const Data*>(ShelterData);
        return data;
    }
};

#pragma once
// The survivor's eight trainings: the level and the running training of each attribute, saved in
// PlayerSaveData.upgrades. Owned by PlayerManager.
//
// Built so far: LoadData and SaveData with the level table. Still to come with the player issue:
// the training operations the gym drives, the listeners and the gym's notice of new work.
#include <map>
#include <string>
#include <vector>

#include "game/frame/data/PlayerUpgrade.h"

struct UpgradeInfo {
    std::string timerId;
    bool isUpgrade = false;
};

class UpgradesController {
public:
    const PlayerUpgrade* settings = nullptr;

    // From the save; started fresh when the save holds fewer rows than there are definitions.
    void LoadData();
    // Rewrites the saved rows, one per attribute in the order of the definitions.
    void SaveData();

    int GetCurrentLvL(PLayerUpgradeEnum upgrade) const;
    const UpgradeInfo* GetUpgradeInfo(PLayerUpgradeEnum upgrade) const;
    // The attributes in the order of the definitions.
    const std::vector<PLayerUpgradeEnum>& Order() const { return order_; }

private:
    void Enter(PLayerUpgradeEnum upgrade, int level, UpgradeInfo info);

    std::vector<PLayerUpgradeEnum> order_;
    std::map<PLayerUpgradeEnum, int> _upgradeLvl;
    std::map<PLayerUpgradeEnum, UpgradeInfo> _upgradeInfo;
};

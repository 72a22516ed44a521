#pragma once
// The survivor's eight trainings: the level and the running training of each attribute, saved in
// PlayerSaveData.upgrades. Owned by PlayerManager, which turns the levels into trained values
// (RefreshTrainingUpgradesData). The gym panel drives a training: it marks the attribute in
// progress and re-dates its timer; when the timer passes (or a gem skip ends it) the panel calls
// AddLvL and then WhenFinishUpgrade.
//
// Saved rows are matched to the definitions by attribute: a definition added after a save was
// written starts at level 0 and every saved level is kept.
//
// Still to come with the gym room: telling the room that its work started or ended (`myGym` stays
// unset until the gym exists and sets it).
#include <map>
#include <string>
#include <vector>

#include "game/frame/data/PlayerUpgrade.h"
#include "game/player/IUpgradesListener.h"

class Shelter;

// The run-time copy of one attribute's definition: its level groups (the copy's own attribute is
// left at its default).
struct PlayerSingleUpgradeCopy {
    PLayerUpgradeEnum upgrade = PLayerUpgradeEnum::Vigor;
    std::vector<UpgradePlayerGroup> group;
};

struct UpgradeInfo {
    std::string timerId;
    bool isUpgrade = false;
};

class UpgradesController {
public:
    const PlayerUpgrade* settings = nullptr;
    std::vector<IUpgradesListener*> listeners;
    Shelter* myGym = nullptr;

    // From the save (see the header).
    void LoadData();
    // Rewrites the saved rows, one per attribute in the order of the definitions.
    void SaveData();

    // Appends (no duplicate check); RemoveListener removes the first occurrence.
    void AddListener(IUpgradesListener* listener) { listeners.push_back(listener); }
    void RemoveListener(IUpgradesListener* listener);

    const std::map<PLayerUpgradeEnum, UpgradeInfo>& GetAllUpgradeInfo() const { return _upgradeInfo; }
    const UpgradeInfo* GetUpgradeInfo(PLayerUpgradeEnum upgrade) const;
    // The run-time copy of the attribute's definition; nullptr for an attribute without one.
    const PlayerSingleUpgradeCopy* GetSingleUpgrade(PLayerUpgradeEnum upgrade) const;
    int GetCurrentLvL(PLayerUpgradeEnum upgrade) const;
    int GetMaxLvL(PLayerUpgradeEnum upgrade) const;
    // The group of the level being trained next (index level - 1, at least 0); nullptr without
    // groups.
    const UpgradePlayerGroup* GetCurrentLvLUpgrade(PLayerUpgradeEnum upgrade) const;
    // 1 + the number of groups a gym of that level allows.
    int GetMaxLvlForGymLvl(PLayerUpgradeEnum upgrade, int gymLvl) const;
    // The sum of the values the reached levels add.
    float GetUpgradeValue(PLayerUpgradeEnum upgrade) const;
    static std::string GetUpgradeName(PLayerUpgradeEnum upgrade);

    void StartUpgrade(PLayerUpgradeEnum upgrade, int seconds);
    void SetInUpgrade(PLayerUpgradeEnum upgrade);
    bool IsAnyUpgradeInAction() const;
    // Below the maximum level: level + 1 and every listener told; at the maximum nothing.
    void AddLvL(PLayerUpgradeEnum upgrade);
    void WhenFinishUpgrade(PLayerUpgradeEnum upgrade);

    // The attributes in the order of the definitions.
    const std::vector<PLayerUpgradeEnum>& Order() const { return order_; }

private:
    void Enter(const PlayerSingleUpgrade& definition, int level, UpgradeInfo info);
    void TellGymNewWork() {}
    void TellGymWorkEnded() {}

    std::vector<PLayerUpgradeEnum> order_;
    std::map<PLayerUpgradeEnum, PlayerSingleUpgradeCopy> _upgradeValue;
    std::map<PLayerUpgradeEnum, int> _upgradeLvl;
    std::map<PLayerUpgradeEnum, UpgradeInfo> _upgradeInfo;
};

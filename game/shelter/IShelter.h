#pragma once
// What the room overlay, the upgrade panel and the room manager call on a room.
#include <string>

#include "engine/core/DateTime.h"

struct ShelterData;
class ShelterObject_UI;
class ShelterUpgrade_UI;

class IShelter {
public:
    virtual ~IShelter() = default;
    virtual void TryGetLoot() = 0;
    virtual void UpdateLootTimer() = 0;
    virtual void Upgrade(bool skipUpgradeTime) = 0;
    virtual void SetStats(const ShelterData* data) = 0;
    virtual void SetShelterUiObject(ShelterObject_UI* ui) = 0;
    virtual void SetUpBuildTimerIfNeed(const engine::DateTime& buildTime, bool buildAnim) = 0;
    virtual void SkipBuildShelter() = 0;
    virtual void SkipUpgradeShelter() = 0;
    virtual void SkipUpgradeShelterForAd() = 0;
    virtual void SkipBuildShelterForAd() = 0;
    virtual const std::string& GetShelterName() const = 0;
    virtual void SaveShelter() = 0;
    virtual void SetToCollect(bool value) = 0;
    // Every getter takes a row index: callers pass the room level - 1.
    virtual int GetUpgradePremiumPrice(int lvl) = 0;
    virtual int GetCurrentLvl() const = 0;
    virtual int GetUpgradePrice(int lvl) = 0;
    virtual int GetUpgradeTime(int lvl) = 0;
    virtual int GetRequiredUpgradeLvl(int lvl) = 0;
    virtual int GetRoomMaxLvl() = 0;
    virtual void DisplayUpgradeMyUpgradeInfo(ShelterUpgrade_UI* upgradeUI) = 0;
};

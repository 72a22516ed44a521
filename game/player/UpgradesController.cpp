#include "game/player/UpgradesController.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"

namespace {
UpgradeInfo FreshInfo() {
    const engine::DateTime now = engine::DateTime::Now();
    return {TimerCounterManager::instance().CreateNewTimer(now, now), false};
}
}  // namespace

void UpgradesController::Enter(PLayerUpgradeEnum upgrade, int level, UpgradeInfo info) {
    if (std::find(order_.begin(), order_.end(), upgrade) == order_.end()) order_.push_back(upgrade);
    _upgradeLvl[upgrade] = level;
    _upgradeInfo[upgrade] = std::move(info);
}

void UpgradesController::LoadData() {
    settings = GameDataManager::instance().GetPlayerUpgrade();
    order_.clear();
    _upgradeLvl.clear();
    _upgradeInfo.clear();
    if (!settings) return;
    const auto& saved = UserPreferences::instance().playerData.playerSaveData.upgrades;
    const bool fresh = saved.size() < settings->upgrade.size();
    for (const PlayerSingleUpgrade* definition : settings->upgrade) {
        if (!definition) continue;
        const UpgeadeSaveRow* row = nullptr;
        if (!fresh) {
            for (const auto& r : saved) {
                if (r.upgrade != definition->upgrade) continue;
                row = &r;
                break;
            }
        }
        if (row) Enter(definition->upgrade, row->upgradeLvL, {row->timerID, row->inUpgrade});
        else Enter(definition->upgrade, 0, FreshInfo());
    }
}

void UpgradesController::SaveData() {
    auto& saved = UserPreferences::instance().playerData.playerSaveData;
    saved.upgrades.clear();
    for (PLayerUpgradeEnum upgrade : order_) {
        const UpgradeInfo& info = _upgradeInfo[upgrade];
        saved.SaveUpgrade({upgrade, _upgradeLvl[upgrade], info.timerId, info.isUpgrade});
    }
}

int UpgradesController::GetCurrentLvL(PLayerUpgradeEnum upgrade) const {
    const auto it = _upgradeLvl.find(upgrade);
    return it == _upgradeLvl.end() ? 0 : it->second;
}

const UpgradeInfo* UpgradesController::GetUpgradeInfo(PLayerUpgradeEnum upgrade) const {
    const auto it = _upgradeInfo.find(upgrade);
    return it == _upgradeInfo.end() ? nullptr : &it->second;
}

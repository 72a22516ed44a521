/*
 * Holds the state of the player's upgrades: for each attribute its level groups, the level
 * reached, and a timer id with an in-progress flag, kept in maps under the same key. LoadData
 * rebuilds these from the definitions and the saved rows, and until it has run the queries find
 * nothing; SaveData writes them back. StartUpgrade sets the timer and the flag, AddLvL raises the
 * level and tells the listeners, and WhenFinishUpgrade clears the flag. None of these three calls
 * another, so the caller must drive the sequence.
 */
#include "game/player/UpgradesController.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/player/PlayerManager.h"

namespace {

UpgradeInfo FreshInfo() {
    const engine::DateTime now = engine::DateTime::Now();
    // Start and end are the same moment, so the timer has no length yet. It exists to provide an
    // id that StartUpgrade can give real dates later.
    return {TimerCounterManager::instance().CreateNewTimer(now, now), false};
}

PlayerSingleUpgradeCopy CopyOf(const PlayerSingleUpgrade& definition) {
    PlayerSingleUpgradeCopy copy;
    copy.group = definition.group;
    return copy;
}

}  // namespace

void UpgradesController::Enter(const PlayerSingleUpgrade& definition, int level, UpgradeInfo info) {
    const PLayerUpgradeEnum upgrade = definition.upgrade;
    // A second definition of the same attribute replaces the map entries but gets no second place
    // in the order, so SaveData writes one row per attribute.
    if (std::find(order_.begin(), order_.end(), upgrade) == order_.end()) order_.push_back(upgrade);
    _upgradeValue[upgrade] = CopyOf(definition);
    _upgradeLvl[upgrade] = level;
    _upgradeInfo[upgrade] = std::move(info);
}

void UpgradesController::LoadData() {
    settings = GameDataManager::instance().GetPlayerUpgrade();
    // Cleared before the settings check, so a load without settings leaves no stale upgrades
    // behind.
    order_.clear();
    _upgradeValue.clear();
    _upgradeLvl.clear();
    _upgradeInfo.clear();
    if (!settings) return;
    const auto& saved = UserPreferences::instance().playerData.playerSaveData.upgrades;
    if (saved.empty()) {
        for (const PlayerSingleUpgrade* definition : settings->upgrade)
            if (definition) Enter(*definition, 0, FreshInfo());
        if (myGym) TellGymNewWork();
        return;
    }
    // By attribute, so a definition without a saved row starts fresh and the others keep theirs.
    for (const PlayerSingleUpgrade* definition : settings->upgrade) {
        if (!definition) continue;
        // The search runs from definitions to rows. A row whose attribute has no definition is not
        // entered, and the next SaveData drops it.
        const auto row = std::find_if(saved.begin(), saved.end(),
                                      [definition](const UpgeadeSaveRow& r) { return r.upgrade == definition->upgrade; });
        if (row != saved.end()) Enter(*definition, row->upgradeLvL, {row->timerID, row->inUpgrade});
        else Enter(*definition, 0, FreshInfo());
    }
}

void UpgradesController::SaveData() {
    auto& saved = UserPreferences::instance().playerData.playerSaveData;
    saved.upgrades.clear();
    for (PLayerUpgradeEnum upgrade : order_) {
        // Enter fills the order and the maps together, so these lookups find existing entries.
        const UpgradeInfo& info = _upgradeInfo[upgrade];
        saved.SaveUpgrade({upgrade, _upgradeLvl[upgrade], info.timerId, info.isUpgrade});
    }
}

void UpgradesController::RemoveListener(IUpgradesListener* listener) {
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

const UpgradeInfo* UpgradesController::GetUpgradeInfo(PLayerUpgradeEnum upgrade) const {
    const auto it = _upgradeInfo.find(upgrade);
    // Points into the map, which LoadData clears, so the pointer must not be kept across a reload.
    return it == _upgradeInfo.end() ? nullptr : &it->second;
}

const PlayerSingleUpgradeCopy* UpgradesController::GetSingleUpgrade(PLayerUpgradeEnum upgrade) const {
    const auto it = _upgradeValue.find(upgrade);
    return it == _upgradeValue.end() ? nullptr : &it->second;
}

int UpgradesController::GetCurrentLvL(PLayerUpgradeEnum upgrade) const {
    const auto it = _upgradeLvl.find(upgrade);
    return it == _upgradeLvl.end() ? 0 : it->second;
}

int UpgradesController::GetMaxLvL(PLayerUpgradeEnum upgrade) const {
    const PlayerSingleUpgradeCopy* single = GetSingleUpgrade(upgrade);
    return single ? static_cast<int>(single->group.size()) : 0;
}

const UpgradePlayerGroup* UpgradesController::GetCurrentLvLUpgrade(PLayerUpgradeEnum upgrade) const {
    const PlayerSingleUpgradeCopy* single = GetSingleUpgrade(upgrade);
    if (!single || single->group.empty()) return nullptr;
    // Levels count from 1 and groups from 0: level 3 reads index 2. Level 0 is clamped to the
    // first group, and a level beyond the end to the last.
    const int index = std::clamp(GetCurrentLvL(upgrade) - 1, 0, static_cast<int>(single->group.size()) - 1);
    return &single->group[static_cast<size_t>(index)];
}

int UpgradesController::GetMaxLvlForGymLvl(PLayerUpgradeEnum upgrade, int gymLvl) const {
    const PlayerSingleUpgradeCopy* single = GetSingleUpgrade(upgrade);
    // The count starts at 1, not 0: requirements 1, 2 and 3 at gym level 2 give 3, and an unknown
    // attribute gives 1.
    int count = 1;
    if (single)
        for (const UpgradePlayerGroup& group : single->group)
            if (group.gymLvlRequired <= gymLvl) ++count;
    return count;
}

float UpgradesController::GetUpgradeValue(PLayerUpgradeEnum upgrade) const {
    const PlayerSingleUpgradeCopy* single = GetSingleUpgrade(upgrade);
    if (!single) return 0;
    // Each group adds to the total, so values 0.5, 0.25 and 0.25 at level 2 give 0.75. The limits
    // keep a negative or too large saved level inside the list.
    const size_t reached = std::min(static_cast<size_t>(std::max(GetCurrentLvL(upgrade), 0)), single->group.size());
    float value = 0;
    for (size_t i = 0; i < reached; ++i) value += single->group[i].lvlUpgradeValue;
    return value;
}

std::string UpgradesController::GetUpgradeName(PLayerUpgradeEnum upgrade) {
    // Players know vigour as fitness; the other kinds go by their own names.
    if (upgrade == PLayerUpgradeEnum::Vigor) return "Fitness";
    const std::string name = ToString(upgrade);
    return name.empty() ? "Default" : name;
}

void UpgradesController::StartUpgrade(PLayerUpgradeEnum upgrade, int seconds) {
    const auto it = _upgradeInfo.find(upgrade);
    if (it == _upgradeInfo.end()) return;
    const engine::DateTime now = engine::DateTime::Now();
    TimerCounterManager& timers = TimerCounterManager::instance();
    // The attribute's own timer is rewritten, so its id stays the same. The dates go in before the
    // timer is handed over for updating.
    timers.UpdateTimareDate(it->second.timerId, now, now.AddSeconds(seconds));
    timers.AddToUpdate(it->second.timerId);
    it->second.isUpgrade = true;
}

void UpgradesController::SetInUpgrade(PLayerUpgradeEnum upgrade) {
    // The gym is told even if the attribute is unknown. Unlike StartUpgrade, this leaves the timer
    // untouched.
    if (myGym) TellGymNewWork();
    const auto it = _upgradeInfo.find(upgrade);
    if (it != _upgradeInfo.end()) it->second.isUpgrade = true;
}

bool UpgradesController::IsAnyUpgradeInAction() const {
    return std::any_of(_upgradeInfo.begin(), _upgradeInfo.end(), [](const auto& entry) { return entry.second.isUpgrade; });
}

void UpgradesController::AddLvL(PLayerUpgradeEnum upgrade) {
    const auto it = _upgradeLvl.find(upgrade);
    if (it == _upgradeLvl.end() || it->second >= GetMaxLvL(upgrade)) return;
    // Raised before the listeners are told, so one that calls GetCurrentLvL already sees the new
    // level.
    it->second += 1;
    // A copy: a listener may register or leave while it is told.
    const auto told = listeners;
    for (IUpgradesListener* listener : told)
        if (listener) listener->OnLvLAdd(upgrade, it->second);
}

void UpgradesController::WhenFinishUpgrade(PLayerUpgradeEnum upgrade) {
    const auto it = _upgradeInfo.find(upgrade);
    // Must be cleared before the check below, which would otherwise count this upgrade as running.
    // The gym hears that work has ended only when no other upgrade is in progress.
    if (it != _upgradeInfo.end()) it->second.isUpgrade = false;
    PlayerManager::instance().RefreshTrainingUpgradesData();
    if (myGym && !IsAnyUpgradeInAction()) TellGymWorkEnded();
}

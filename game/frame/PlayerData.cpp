/*
 * Converts the player record's times to and from their stored text, and moves its shop rotation
 * indexes along the offer sets found in the shop settings. All changes are made to the record in
 * memory; nothing here writes the save file.
 */
#include "game/frame/PlayerData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/TimeText.h"
#include "game/frame/data/ShopOffers.h"

namespace {

// Null when the settings are not there; the callers count that as zero sets.
const IAPSettings* ShopSettings() {
    const GameDataManager& registry = GameDataManager::instance();
    if (!registry.inGameSettingsGameData) return nullptr;
    return registry.inGameSettingsGameData->iAPSettings;
}

// With 3 sets, 2 passes through and 3 becomes 0; a count of zero turns 0 and above into 0.
int Wrap(int value, size_t count) { return value >= static_cast<int>(count) ? 0 : value; }

}  // namespace

void PlayerSaveData::SetLogoutTime(const engine::DateTime& time) {
    engine::Debug::Log("Logout time " + time.ToString());
    lastTimeLogout = TimeText::Write(time);
}

engine::DateTime PlayerSaveData::GetLogoutTime() const {
    return TimeText::Read(lastTimeLogout).value_or(engine::DateTime::MaxValue());
}

void PlayerSaveData::SetDailtRewardTime(const engine::DateTime& time) {
    engine::Debug::Log("Daily Reward time " + time.ToString());
    lastTimeDailyReward = TimeText::Write(time);
}

engine::DateTime PlayerSaveData::GetDailtRewardTime() const {
    if (auto time = TimeText::Read(lastTimeDailyReward)) return *time;
    return engine::DateTime::Now();
}

void PlayerSaveData::SetLastTimeBeginnerPackageTaken(const engine::DateTime& time) {
    lastTimeBeginnerPackageTaken = TimeText::Write(time);
}

engine::DateTime PlayerSaveData::GetLastTimeBeginnerPackageTake() const {
    return TimeText::Read(lastTimeBeginnerPackageTaken).value_or(engine::DateTime::MaxValue());
}

bool PlayerSaveData::IncrementBeginnerPackageRotation() {
    const IAPSettings* shop = ShopSettings();
    const int n = shop ? static_cast<int>(shop->beginnerPackSets.size()) : 0;
    if (n <= 0) return false;
    int index = actualBeginnerPackage;
    // Visits n places, the last being the current set again, so true can come back with the index
    // unchanged. With 3 sets, current 1 and set 2 claimed, it skips 2 and takes 0.
    for (int step = 0; step < n; ++step) {
        index = index + 1 >= n ? 0 : index + 1;
        if (std::find(claimedBeginnerPackage.begin(), claimedBeginnerPackage.end(), index) == claimedBeginnerPackage.end()) {
            actualBeginnerPackage = index;
            return true;
        }
    }
    return false;
}

void PlayerSaveData::IncrementShopRotationGems() {
    const IAPSettings* shop = ShopSettings();
    // Without settings the index goes back to 0, whereas the beginner rotation keeps its place.
    actualShopRotationGems = Wrap(actualShopRotationGems + 1, shop ? shop->gemsOfferSets.size() : 0);
}

void PlayerSaveData::IncrementShopRotationMoney() {
    const IAPSettings* shop = ShopSettings();
    actualShopRotationMoney = Wrap(actualShopRotationMoney + 1, shop ? shop->moneyOfferSets.size() : 0);
}

bool PlayerSaveData::IncrementShopRotation() {
    IncrementShopRotationGems();
    IncrementShopRotationMoney();
    return true;
}

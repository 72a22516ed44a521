/*
 * Turns game happenings into colon-separated event ids and hands them to the analytics SDK. Nearly
 * all methods build an id and pass through one of the two Send overloads, one of which adds a
 * numeric value. The tower defense results also send an event with a set of named fields, gathered
 * from the current profile. Tutorial steps are remembered in a list so that a repeated step is not
 * sent again.
 */
#include "game/services/GameAnalyticsManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/sdk/Analytics.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/ShelterData.h"
#include "game/towerdefense/TowerDefenseProfile.h"

void GameAnalyticsManager::InitializeSdk() { engine::Analytics::Initialize(); }

void GameAnalyticsManager::Send(const std::string& eventId) { engine::Analytics::NewDesignEvent(eventId); }

// The value travels as a float, which holds whole numbers exactly up to 16,777,216; larger counts
// may be rounded.
void GameAnalyticsManager::Send(const std::string& eventId, int64_t count) {
    engine::Analytics::NewDesignEvent(eventId, static_cast<float>(count));
}

// A null item sends nothing. The name is copied and lowercased, so an item named "Wood" crafted 3
// times gives "player:craft:wood" with the value 3.
void GameAnalyticsManager::SendCraftItem(const ItemData* item, int count) {
    if (!item) return;
    std::string name = item->name;
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    Send("player:craft:" + name, count);
}

// Unlike a crafted item's name, the shelter's name goes into the id with its case unchanged. A
// null shelter sends nothing.
void GameAnalyticsManager::SendBuildRoomeEvent(const ShelterData* shelter) {
    if (shelter) Send("player:build:room:" + shelter->name);
}

void GameAnalyticsManager::SendPlayerVisitEvent(const LocationSettingsData* location, int count) {
    if (location) Send("player:expedition:" + location->name, count);
}

void GameAnalyticsManager::SendUnlockedExpeditionCount(int64_t count) { Send("game:expeditions", count); }
void GameAnalyticsManager::SendUnlockedLocationsCount(int64_t count) { Send("game:unlocked:locations", count); }
void GameAnalyticsManager::SendFightRetreatCount(int64_t count) { Send("game:fight:retreat", count); }
void GameAnalyticsManager::SendExpandLootBoxCount(int64_t count) { Send("ads:expand:lootbox", count); }
void GameAnalyticsManager::SendBuffPicked(const std::string& buffName) { Send("game:buff:pick:" + buffName); }
void GameAnalyticsManager::SendSkillUseEvent(SpecialItemType type) { Send(std::string("skill:use:") + ToString(type)); }

// The level is part of the id rather than a value, so each level of a skill is a separate event:
// level 3 ends the id with ":3".
void GameAnalyticsManager::SendSkillUpgradeEvent(SpecialItemType type, int level) {
    Send(fmt::format("skill:upgrade:{0}:{1}", ToString(type), level));
}

void GameAnalyticsManager::SendSkillAmmoPurchaseEvent(SpecialItemType type) {
    Send(std::string("skill:ammo:") + ToString(type));
}

void GameAnalyticsManager::SendPlayerDeathsCountEvent(int64_t count) { Send("player:deaths", count); }
void GameAnalyticsManager::SendReviveCashCount(int64_t count) { Send("player:revive:cash", count); }
void GameAnalyticsManager::SendReviveAdsCount(int64_t count) { Send("player:revive:adsview", count); }
void GameAnalyticsManager::SendRepairAdsCount(int64_t count) { Send("player:repair:adsview", count); }
void GameAnalyticsManager::SendAddEnergyAdsCount(int64_t count) { Send("player:addenergy:adsview", count); }
void GameAnalyticsManager::SendEndMissionCount(int64_t count) { Send("game:done:missions", count); }
void GameAnalyticsManager::SendQuestEnd(const std::string& questName) { Send("player:end:quest:" + questName); }
void GameAnalyticsManager::SendQuestPairFinished(int pair) { Send(fmt::format("player:finished:{0}", pair)); }

void GameAnalyticsManager::SendClaimDailyRewardEvent(int day) {
    Send("player:claim:dailyreward:" + std::to_string(day));
}

// Sends a given tutorial part once for as long as the list keeps its entry. The list holds full
// event ids, so the search compares the same text that is sent.
void GameAnalyticsManager::SendTutorialProgressEvent(const std::string& tutorialPart) {
    const std::string eventId = "tutorial:progress:" + tutorialPart;
    if (std::find(tmpTutorialSendEvents.begin(), tmpTutorialSendEvents.end(), eventId) != tmpTutorialSendEvents.end())
        return;
    tmpTutorialSendEvents.push_back(eventId);
    Send(eventId);
}

// Goes straight to Send without consulting the list, so each call sends the event.
void GameAnalyticsManager::SendTutorialCompleteEvent() { Send("tutorial:progress:complete"); }
void GameAnalyticsManager::SendCustomActionEvent(const std::string& action) { Send("custom:action:" + action); }
void GameAnalyticsManager::SendBuyPackageCountEvent(int64_t count) { Send("iap:buy:package", count); }
void GameAnalyticsManager::SendTowerDefenseStart() { Send("game:towerdefense:start"); }

void GameAnalyticsManager::SendTowerDefenseWin() { SendTowerDefenseResult("TD-level-win", "game:towerdefense:win:"); }

void GameAnalyticsManager::SendTowerDefenceLose() {
    SendTowerDefenseResult("TD-level-lose", "game:towerdefense:lose:");
}

// Shared by win and lose, which differ only in the two ids. With no profile or no data it returns
// before sending either event.
void GameAnalyticsManager::SendTowerDefenseResult(const char* fieldsEventId, const char* levelEventPrefix) {
    const TowerDefenseProfile* profile = TowerDefenseProfile::Instance;
    if (!profile || !profile->towerDefenseData) return;
    const TowerDefenseData& data = *profile->towerDefenseData;
    int highestTurretLevel = 0;
    int64_t mapSlots = 0;
    int64_t turretsOnMap = 0;
    // Locked slots still take part in the highest level but not in mapSlots. For example, an
    // unlocked slot with type 2 and level 3, an unlocked one with type -1 and level 0, and a
    // locked one with type -1 and level 0 give a highest level of 3, two map slots and one turret.
    for (const TurretSlotData& slot : data.turretMapSlots) {
        highestTurretLevel = std::max(highestTurretLevel, slot.turretLevel);
        if (!slot.isLocked) ++mapSlots;
        // A slot counts when a turret stands in it; a new empty slot also has level 0.
        if (slot.turretTypeInt >= 0 && slot.turretLevel >= 0) ++turretsOnMap;
    }
    // Counts unlocked slots only, the same rule as mapSlots above.
    const int64_t uiSlots = std::count_if(data.turretUiSlots.begin(), data.turretUiSlots.end(),
                                          [](const TurretSlotData& slot) { return !slot.isLocked; });
    const engine::AnalyticsFields fields = {
        {"level", data.currentLevel},
        {"defenseCoins", data.coins},
        {"mapSlots", mapSlots},
        {"uiSlots", uiSlots},
        {"bunkardTurretLevel", data.bunkardTurretLevel},
        {"numberOfTurretsOnMap", turretsOnMap},
        {"highestTurretLevel", highestTurretLevel},
    };
    // Two events leave for each result: this one has a fixed id and carries the fields, while the
    // next has the level in its id, such as "game:towerdefense:win:4" for level 4.
    engine::Analytics::NewDesignEvent(fieldsEventId, fields);
    Send(levelEventPrefix + std::to_string(data.currentLevel));
}

// AdsManager calls this after it has asked the SDK to show the video, so a request that only
// triggers a load is not counted.
void GameAnalyticsManager::SendRewardedAdStarted(const std::string& placementName) {
    Send("ads:rewarded:start:" + placementName);
}

void GameAnalyticsManager::SendInterstitialAdStarted(const std::string& placementName) {
    Send("ads:interstitial:start:" + placementName);
}

void GameAnalyticsManager::SendMissionEnd(const std::string& missionName) { Send("player:end:mission:" + missionName); }
void GameAnalyticsManager::SendEndTaskCount(int64_t count) { Send("game:done:tasks", count); }
void GameAnalyticsManager::SendAdsWatchCount(int64_t count) { Send("ads:view", count); }

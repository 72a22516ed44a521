#pragma once
// The one place that sends analytics events: one operation per design event, with its identifier
// built in, so callers never compose identifiers. Counters live in the player data, where the
// callers raise them before they send; the manager sends the count as the event's value. The
// analytics service itself is started by the start-up sequence before the data registry is filled.
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/frame/data/ItemEnums.h"

struct ItemData;
struct LocationSettingsData;
struct ShelterData;

class GameAnalyticsManager : public Singleton<GameAnalyticsManager> {
public:
    // The tutorial-progress identifiers sent during this run; never saved.
    std::vector<std::string> tmpTutorialSendEvents;

    // Starts the analytics SDK (its configuration is the SDK's own).
    static void InitializeSdk();

    void SendCraftItem(const ItemData* item, int count);
    void SendBuildRoomeEvent(const ShelterData* shelter);
    void SendPlayerVisitEvent(const LocationSettingsData* location, int count);
    void SendUnlockedExpeditionCount(int64_t count);
    void SendUnlockedLocationsCount(int64_t count);
    void SendFightRetreatCount(int64_t count);
    void SendExpandLootBoxCount(int64_t count);
    void SendBuffPicked(const std::string& buffName);
    void SendSkillUseEvent(SpecialItemType type);
    void SendSkillUpgradeEvent(SpecialItemType type, int level);
    void SendSkillAmmoPurchaseEvent(SpecialItemType type);
    void SendPlayerDeathsCountEvent(int64_t count);
    void SendReviveCashCount(int64_t count);
    void SendReviveAdsCount(int64_t count);
    void SendRepairAdsCount(int64_t count);
    void SendAddEnergyAdsCount(int64_t count);
    void SendEndMissionCount(int64_t count);
    void SendQuestEnd(const std::string& questName);
    void SendQuestPairFinished(int pair);
    void SendClaimDailyRewardEvent(int day);
    // At most once per run for each step.
    void SendTutorialProgressEvent(const std::string& tutorialPart);
    void SendTutorialCompleteEvent();
    void SendCustomActionEvent(const std::string& action);
    void SendBuyPackageCountEvent(int64_t count);
    void SendTowerDefenseStart();
    // Nothing without a tower-defense profile and its record.
    void SendTowerDefenseWin();
    void SendTowerDefenceLose();
    void SendRewardedAdStarted(const std::string& placementName);
    void SendInterstitialAdStarted(const std::string& placementName);
    void SendMissionEnd(const std::string& missionName);
    void SendEndTaskCount(int64_t count);
    void SendAdsWatchCount(int64_t count);

private:
    static void Send(const std::string& eventId);
    static void Send(const std::string& eventId, int64_t count);
    static void SendTowerDefenseResult(const char* fieldsEventId, const char* levelEventPrefix);
};

#pragma once
// The long-lived hub of the expeditions: per location the trip count, the risk and the next premium
// loot-box position, with their part of the save; and a trip from end to end: the travel with its
// stat drop and travel panel, the additive load of the location's scene and of its two background
// parts, the switch from the shelter to the location and back, and the unload at the end.
// It also holds the buffs taken on the current visit and the state of every location quest.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "game/expeditions/AcquiredEquipmentInExpedition.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/frame/ExpeditionsSaveDataStore.h"
#include "game/frame/Singleton.h"

class LocationController;
class LootBox;
class Looting_UI;
class MapController;
class SlotItem;
struct BuffSettings;
struct ExpeditionsSettings;
struct ItemData;
struct LocationSettingsData;
namespace engine {
class RectTransform;
class Transform;
class GameObject;
}  // namespace engine

class ExpeditionsManager : public Singleton<ExpeditionsManager> {
public:
    const ::BuffSettings* BuffSettings = nullptr;
    bool isReady = false;
    engine::Ref<MapController> mapController;
    // Expedition buffs taken on the current visit, emptied on every load and unload of a location.
    RandomBuffTable RandomBuffModel;
    int DeathCounter = 0;
    // Keyed by location Id, in the order the entries were made (the save keeps that order).
    std::vector<std::pair<std::string, int>> tripsCount;
    std::map<std::string, int> lootBoxNextPos;
    std::map<std::string, float> expeditionRisk;
    std::map<std::string, std::map<std::string, QuestSaveModel>> locationQuestSave;
    const ExpeditionsSettings* expeditionsSettings = nullptr;
    const LocationSettingsData* actualLocation = nullptr;
    std::shared_ptr<engine::AsyncOperation> asyncLocationLoad;
    engine::Ref<LocationController> actualLocationController;
    engine::Ref<engine::RectTransform> lastLocation;
    float loopPartWidth = 0;
    float centerPartWidth = 0;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> _spawnedLocationsParts;
    std::map<std::string, engine::AssetHandle> _spawnedLocationsPartsHandles;
    bool locationDataIsLoad = false;
    bool isPLayerMoveAnimEnd = false;
    engine::Ref<Looting_UI> looting_UI_Referencess;
    std::string looting_UI_Addreess;
    engine::AssetHandle levelup_UI_Handle;
    bool isLevelUpPanelInit = false;
    ::AcquiredEquipmentInExpedition AcquiredEquipmentInExpedition;

    // --- start-up and registration ------------------------------------------------------------
    void InitExpeditionsManager();
    void OnMainSceneRun();
    void RegisterMapController(MapController* controller);
    void SetActualLoactionController(LocationController* controller);
    void SetLastLocation(engine::RectTransform* button);

    // --- trip counts, risk, loot-box positions (by location Id) --------------------------------
    int GetTripCount(const std::string& id) const;
    int GetClampTripCount(const std::string& id) const;
    int GetClampTripCount(const LocationSettingsData* location) const;
    // Unbounded: t += count (a new entry holds count); refreshes the map's buttons when asked.
    void AddToTripCount(int count, int maxCount, const std::string& id, bool refresh);
    // The current location's count, raised only while below its room count.
    void AddToTripCount(int count);
    void SetTripCount(const std::string& id, int value);
    // Cuts the current location's count to a whole multiple of its room count.
    void ResetTripCounter();
    float GetExpeditionRisk(const std::string& id) const;
    void SetExpeditionRisk(float risk, const std::string& id);
    void AddLootBoxPos(int pos);
    int GetLootBoxPos(const std::string& id) const;

    // --- persistence --------------------------------------------------------------------------
    void SaveExpeditionData();
    // Also gives back found items a lost focus took out of the backpack when the run ended before
    // focus returned (the backpack is loaded first).
    void LoadExpeditionData();
    // The found items out of the backpack while focus is lost, written with the save.
    void KeepFoundItemsAway(const ItemCountTable& items);

    // --- trips --------------------------------------------------------------------------------
    void StartTrip(const LocationSettingsData* location);
    void StartTutorialTrip(const LocationSettingsData* location);
    void UpdateDisplayStats(float energy, float maximumEnergy, float health, float maximumHealth, float food);
    void SpawnActualLocationCenter(float x, float y, float z, engine::Transform* parent);
    void SpawnActualLocationLoop(float x, float y, float z, engine::Transform* parent);
    void UnloadLocation();
    void OnLocationLoad();
    void OnLocationUnload();
    void ReleaseLocationMemory();
    void ClearLocationData();
    const LocationSettingsData* GetActualLocation() const { return actualLocation; }
    const std::shared_ptr<engine::AsyncOperation>& AsyncLocationLoad() const { return asyncLocationLoad; }

    // --- map and panels -----------------------------------------------------------------------
    void OpenMap(bool value);
    void CloseMapUI();
    void OpenLocationTravel(const LocationSettingsData* location);
    void DisplayLootingPanel(LootBox* box);
    void OpenItemDetails(SlotItem* slot);
    void OpenItemAdDeatils(const ItemData* item);
    // The two callbacks of the location's item-details panel for its advertisement offer.
    void SetRewardAdListner(std::function<void()> callback);
    void SetRewardAdFailListner(std::function<void()> callback);

    // --- the location -------------------------------------------------------------------------
    void StartExplore();
    // Forwards to the location run: a further quest of the location set up on the quest panel.
    bool CheckAvaliableQuests() const;
    void PauseFight(bool value);
    // The ammunition-capacity buff's value truncated to an integer; 0 without it.
    int TryGetCurrentAmmoCapacityBuffChange() const;
    // The location-quest table; a quest row is written whenever a location quest changes.
    void SaveQuestData(const QuestSaveModel& row);
    const QuestSaveModel* TryGetQuestForLocation(const std::string& locationId, const std::string& questId) const;
    // The open quests, each once, in the table's order.
    std::vector<QuestSaveModel> GetAllQuests() const;
    static bool HaveQuestId(const std::vector<QuestSaveModel>& list, const std::string& questId);
    bool IsQuestStarted(const std::string& questId) const;
    bool IsQuestCompleted(const std::string& questId) const;
    // Some open quest could be handed in now from everything the survivor holds.
    bool IsOneQuestEnd() const;
    void ResetDisplayTripTutorial(int value);

    // What the item hub and the survivor's panels ask of the location being played.
    bool IsSurvivorWalkingOnLocation() const;
    bool IsSurvivorFightingOnLocation() const;
    void CheckLeaveLocation();
    void RefreshLocationEquipment();
    void RetreatFromLocation();

    void OnDestroy() override;

private:
    engine::Routine AfterAsignVariables();
    void WhenManagerIsReady();
    engine::Routine TravelDisplayAnim();
    engine::Routine TravelSequence();
    engine::Routine TutorialTravelSequence();
    engine::Routine LoadLocationSceneAsync(std::string sceneName);
    engine::Routine LoadActualLocationParts();
    engine::Routine WaitForSceneActivation();
    void OnLoopLocationPartLoadDone(const engine::AssetHandle& handle);
    void OnCenterLocationPartLoadDone(const engine::AssetHandle& handle);
    void SpawnPart(const std::string& reference, float x, float z, engine::Transform* parent);
    void InitLootingUI(LootBox* box);
    int* FindTrips(const std::string& id);
    engine::Ref<LootBox> pendingLootBox_;  // tapped while the looting panel was being made
};

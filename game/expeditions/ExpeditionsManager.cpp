#include "game/expeditions/ExpeditionsManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/items/ItemDetails_UI.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/Looting_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/Map_UI.h"
#include "game/expeditions/WorldPart.h"
#include "game/expeditions/fight/FightController.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ExpeditionsSettings.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/RootGameData.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/SheltersManager.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

int RoomCount(const std::string& id) {
    const LocationSettingsData* location = GameDataManager::instance().GetLocationSettingsDataByID(id);
    return location ? location->GetMaxTripCount() : 0;
}

}  // namespace

// --- start-up -------------------------------------------------------------------------------------

void ExpeditionsManager::InitExpeditionsManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
}

void ExpeditionsManager::OnMainSceneRun() { StartCoroutine(AfterAsignVariables()); }

engine::Routine ExpeditionsManager::AfterAsignVariables() {
    while (!mapController) co_await engine::NextFrame();
    WhenManagerIsReady();
}

void ExpeditionsManager::WhenManagerIsReady() {
    expeditionsSettings = GameDataManager::instance().GetExpeditionsSettings();
    isReady = true;
    BuffSettings = GameDataManager::instance().GetBuffSettings();
}

void ExpeditionsManager::RegisterMapController(MapController* controller) { mapController = controller; }

void ExpeditionsManager::SetActualLoactionController(LocationController* controller) {
    actualLocationController = controller;
}

void ExpeditionsManager::SetLastLocation(engine::RectTransform* button) { lastLocation = button; }

void ExpeditionsManager::OnDestroy() { AcquiredEquipmentInExpedition.ClearOnExitLocation(); }

// --- trip counts ----------------------------------------------------------------------------------

int* ExpeditionsManager::FindTrips(const std::string& id) {
    for (auto& [key, count] : tripsCount)
        if (key == id) return &count;
    return nullptr;
}

int ExpeditionsManager::GetTripCount(const std::string& id) const {
    for (const auto& [key, count] : tripsCount)
        if (key == id) return count;
    return 0;
}

int ExpeditionsManager::GetClampTripCount(const std::string& id) const {
    for (const auto& [key, count] : tripsCount)
        if (key == id) return std::clamp(count, 0, RoomCount(id));
    return 0;
}

int ExpeditionsManager::GetClampTripCount(const LocationSettingsData* location) const {
    return location ? GetClampTripCount(location->Id) : 0;
}

void ExpeditionsManager::AddToTripCount(int count, int, const std::string& id, bool refresh) {
    if (int* trips = FindTrips(id)) *trips += count;
    else tripsCount.emplace_back(id, count);
    if (refresh && mapController) mapController->RefreshLocations();
}

void ExpeditionsManager::AddToTripCount(int count) {
    if (!actualLocation) return;
    if (int* trips = FindTrips(actualLocation->Id)) {
        if (*trips < actualLocation->GetMaxTripCount()) *trips += count;
    } else {
        tripsCount.emplace_back(actualLocation->Id, count);
    }
    if (mapController) mapController->RefreshLocations();
}

void ExpeditionsManager::SetTripCount(const std::string& id, int value) {
    if (int* trips = FindTrips(id)) *trips = value;
    else tripsCount.emplace_back(id, 0);
}

void ExpeditionsManager::ResetTripCounter() {
    if (!actualLocation) return;
    const int rooms = actualLocation->GetMaxTripCount();
    if (rooms <= 0) {
        SetTripCount(actualLocation->Id, 0);
        return;
    }
    const float passes = static_cast<float>(GetTripCount(actualLocation->Id)) / static_cast<float>(rooms);
    SetTripCount(actualLocation->Id, rooms * static_cast<int>(std::trunc(passes)));
}

float ExpeditionsManager::GetExpeditionRisk(const std::string& id) const {
    const auto it = expeditionRisk.find(id);
    return it == expeditionRisk.end() ? -1.0f : it->second;
}

void ExpeditionsManager::SetExpeditionRisk(float risk, const std::string& id) { expeditionRisk[id] = risk; }

void ExpeditionsManager::AddLootBoxPos(int pos) {
    if (!actualLocation) return;
    lootBoxNextPos[actualLocation->Id] += pos;
}

int ExpeditionsManager::GetLootBoxPos(const std::string& id) const {
    const auto it = lootBoxNextPos.find(id);
    return it == lootBoxNextPos.end() ? -1 : it->second;
}

// --- persistence ----------------------------------------------------------------------------------

void ExpeditionsManager::SaveExpeditionData() {
    ExpeditionsSaveDataStore& store = Data().savedExpeditions;
    store.Clear();
    for (const auto& [id, count] : tripsCount) {
        LocationSaveModel row;
        row.uniqueID = id;
        row.tripCount = count;
        if (const auto loot = lootBoxNextPos.find(id); loot != lootBoxNextPos.end()) row.nextLootPos = loot->second;
        row.expeditionRisk = GetExpeditionRisk(id);
        store.SaveLocationRow(row);
    }
    // The button's place in the map's ordered list, which the load reads back: the buttons sit in several
    // map parts, so a sibling index would name another button.
    if (lastLocation && mapController && mapController->map_UI)
        store.SaveLastLocationPosIndex(mapController->map_UI->IndexOfLocation(lastLocation.get()));
}

void ExpeditionsManager::LoadExpeditionData() {
    const ExpeditionsSaveDataStore& store = Data().savedExpeditions;
    for (const LocationSaveModel& row : store.GetLocationData()) {
        AddToTripCount(row.tripCount, 0, row.uniqueID, false);
        if (row.expeditionRisk >= 0) SetExpeditionRisk(row.expeditionRisk, row.uniqueID);
    }
    for (const QuestSaveModel& row : store.GetQuestData()) locationQuestSave[row.locationUniqId][row.questId] = row;
    if (mapController && mapController->map_UI)
        lastLocation = mapController->map_UI->GetLocationRectOnPos(store.lastLocation);
    if (store.foundItemsAway.empty()) return;
    ItemCountTable away;
    for (const FoundItemAwayRow& row : store.foundItemsAway)
        if (const ItemData* item = GameDataManager::instance().TryGetItemDataById(row.itemId)) away.emplace_back(item, row.count);
        else engine::Debug::LogError("Found item " + row.itemId + " kept away names an unknown item and is dropped");
    engine::Debug::Log("Found items taken out while away are given back");
    EquipmentManager::instance().AddItemsToBackpack(away, true);
    KeepFoundItemsAway({});
}

void ExpeditionsManager::KeepFoundItemsAway(const ItemCountTable& items) {
    std::vector<FoundItemAwayRow>& rows = Data().savedExpeditions.foundItemsAway;
    rows.clear();
    for (const auto& [item, count] : items)
        if (item && count > 0) rows.push_back({item->Id, count});
}

// --- travel ---------------------------------------------------------------------------------------

void ExpeditionsManager::StartTrip(const LocationSettingsData* location) {
    if (!location) return;
    actualLocation = location;
    PlayerManager& player = PlayerManager::instance();
    if (mapController) {
        mapController->UpdateDisplayStats(player.GetEnergyAmount(), player.GetMaxEnergyAmount(), player.GetHealthAmount(),
                                          player.GetMaxHealthAmount(), player.GetHungerAmount());
        mapController->OpenLocationTravel(location);
    }
    StartCoroutine(TravelSequence());
    StartCoroutine(TravelDisplayAnim());
    GameManager::instance().SaveData();
}

void ExpeditionsManager::StartTutorialTrip(const LocationSettingsData* location) {
    if (!location) return;
    actualLocation = location;
    StartCoroutine(TutorialTravelSequence());
}

void ExpeditionsManager::UpdateDisplayStats(float energy, float maximumEnergy, float health, float maximumHealth,
                                            float food) {
    if (mapController) mapController->UpdateDisplayStats(energy, maximumEnergy, health, maximumHealth, food);
}

engine::Routine ExpeditionsManager::TravelDisplayAnim() {
    isPLayerMoveAnimEnd = false;
    float p = 0;
    const float speed = mapController ? mapController->PlayerOnPanelAnimSpeed() : 1.0f;
    while (p < 1) {
        p += engine::Time::deltaTime() * speed;
        if (mapController) mapController->LocationPlayerOnPanelAnim(p);
        co_await engine::NextFrame();
    }
    isPLayerMoveAnimEnd = true;
}

engine::Routine ExpeditionsManager::TravelSequence() {
    locationDataIsLoad = false;
    co_await LoadActualLocationParts();
    StartCoroutine(LoadLocationSceneAsync(actualLocation->seneName));
    const float travelTime = expeditionsSettings ? expeditionsSettings->travelAnimationTime : 0.0f;
    {
        // Started first and awaited by handle: the stat drop runs on the survivor's manager.
        engine::RoutineHandle drop = PlayerManager::instance().StartCoroutine(PlayerManager::instance().DropStatsOverTime(
            travelTime, actualLocation->totalLostEnergy, actualLocation->totalLostHunger));
        co_await drop;
    }
    engine::Debug::Log("Wait for location data");
    while (!locationDataIsLoad) co_await engine::NextFrame();
    while (!isPLayerMoveAnimEnd) co_await engine::NextFrame();
    engine::Debug::Log("Location data done");
    co_await WaitForSceneActivation();
    OnLocationLoad();
    if (mapController) mapController->CloseLocationTravel();
}

engine::Routine ExpeditionsManager::TutorialTravelSequence() {
    locationDataIsLoad = false;
    co_await LoadActualLocationParts();
    StartCoroutine(LoadLocationSceneAsync(actualLocation->seneName));
    engine::Debug::Log("Wait for location data");
    while (!locationDataIsLoad) co_await engine::NextFrame();
    engine::Debug::Log("Location data done");
    co_await WaitForSceneActivation();
    OnLocationLoad();
}

engine::Routine ExpeditionsManager::WaitForSceneActivation() {
    while (!asyncLocationLoad || asyncLocationLoad->progress() < 0.9f) co_await engine::NextFrame();
    engine::Debug::Log("Scene ready to go");
    asyncLocationLoad->allowSceneActivation = true;
    co_await engine::EndOfFrame();
}

engine::Routine ExpeditionsManager::LoadLocationSceneAsync(std::string sceneName) {
    asyncLocationLoad = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!asyncLocationLoad) {
        engine::Debug::LogError("Location scene " + sceneName + " is not registered");
        co_return;
    }
    asyncLocationLoad->allowSceneActivation = false;
    engine::Debug::Log("Loading Scene");
    while (asyncLocationLoad->progress() < 0.9f) co_await engine::NextFrame();
    engine::Debug::Log("Scene is Loading");
}

engine::Routine ExpeditionsManager::LoadActualLocationParts() {
    engine::Debug::Log("Loading Scene Parts");
    const std::string center = actualLocation->centerPartAR;
    const std::string loop = actualLocation->loopPartAr;
    engine::Debug::Log("Refer2 " + center);
    engine::Debug::Log("Refer " + center);
    engine::AssetHandle centerHandle = engine::Addressables::LoadAssetAsync(center);
    _spawnedLocationsPartsHandles[center] = centerHandle;
    centerHandle.OnCompleted([this](const engine::AssetHandle& h) { OnCenterLocationPartLoadDone(h); });
    engine::AssetHandle loopHandle = engine::Addressables::LoadAssetAsync(loop);
    _spawnedLocationsPartsHandles[loop] = loopHandle;
    loopHandle.OnCompleted([this](const engine::AssetHandle& h) { OnLoopLocationPartLoadDone(h); });
    while (!centerHandle.IsDone()) co_await engine::NextFrame();
    while (!loopHandle.IsDone()) co_await engine::NextFrame();
    engine::Debug::Log("Scene Part Loaded");
    locationDataIsLoad = true;
}

namespace {
// The width a part's template carries on its WorldPart, read off an instance built once.
float TemplateWidth(const engine::AssetHandle& handle) {
    const engine::TemplateAsset* asset = handle.Result<engine::TemplateAsset>();
    if (!asset) return 0;
    return WorldPart::WidthOfTemplate(asset->address);
}
}  // namespace

void ExpeditionsManager::OnLoopLocationPartLoadDone(const engine::AssetHandle& handle) {
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded) loopPartWidth = TemplateWidth(handle);
}

void ExpeditionsManager::OnCenterLocationPartLoadDone(const engine::AssetHandle& handle) {
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded) {
        centerPartWidth = TemplateWidth(handle);
        engine::Debug::Log("Center Loaded Success");
        return;
    }
    const engine::AssetHandle& stored = _spawnedLocationsPartsHandles[actualLocation ? actualLocation->centerPartAR : ""];
    engine::Debug::Log(handle.Status() == engine::AsyncOperationStatus::Failed ? "Center Loaded Failed"
                                                                              : "Center Loaded None");
    engine::Debug::Log(stored.IsValid() ? stored.OperationException() : std::string());
}

void ExpeditionsManager::SpawnPart(const std::string& reference, float x, float z, engine::Transform* parent) {
    engine::AssetHandle handle = engine::Addressables::InstantiateAsync(reference, parent);
    handle.OnCompleted([this, reference, x, z](const engine::AssetHandle& done) {
        engine::GameObject* instance = done.InstantiatedObject();
        if (!instance) return;
        const engine::Vector3 own = instance->transform()->position();
        instance->transform()->setPosition({x, own.y, z});
        _spawnedLocationsParts[reference].push_back(instance);
    });
}

void ExpeditionsManager::SpawnActualLocationCenter(float x, float, float z, engine::Transform* parent) {
    if (actualLocation) SpawnPart(actualLocation->centerPartAR, x, z, parent);
}

void ExpeditionsManager::SpawnActualLocationLoop(float x, float, float z, engine::Transform* parent) {
    if (actualLocation) SpawnPart(actualLocation->loopPartAr, x, z, parent);
}

void ExpeditionsManager::OnLocationLoad() {
    AcquiredEquipmentInExpedition.Init();
    ResetTripCounter();
    ClearLocationData();
    OpenMap(false);
    AudioManager& audio = AudioManager::instance();
    audio.StopAllMusic();
    if (actualLocation && actualLocation->locationAudioData) audio.PlayMusic(actualLocation->locationAudioData, true);
    PlayerManager::instance().ActivPlayerUi(false);
    SheltersManager::instance().ActivDisplay(false);
    EquipmentManager::instance().RestartYouFoundController();
}

void ExpeditionsManager::UnloadLocation() {
    ResetTripCounter();
    ReleaseLocationMemory();
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->DisplayStatsNormal();
    if (actualLocation) engine::SceneManager::UnloadSceneAsync(actualLocation->seneName);
    // The controller goes with its scene at the end of the frame; from here the survivor is home.
    actualLocationController = nullptr;
    GameManager::instance().SaveData();
    OnLocationUnload();
}

void ExpeditionsManager::OnLocationUnload() {
    DeathCounter = 0;
    ClearLocationData();
    AcquiredEquipmentInExpedition.ClearOnExitLocation();
    OpenMap(true);
    AudioManager& audio = AudioManager::instance();
    audio.StopAllMusic();
    if (audio.allAudio) audio.PlayMusic(audio.allAudio->shelter_sounds, true);
    EquipmentManager::instance().MainUIsetup();
    PlayerManager::instance().ActivPlayerUi(true);
    SheltersManager::instance().ActivDisplay(true);
    SheltersManager::instance().RefreshSheltersTimers();
    GameManager::instance().ActivGameCamera();
}

void ExpeditionsManager::ReleaseLocationMemory() {
    for (auto& [reference, instances] : _spawnedLocationsParts)
        for (auto& instance : instances)
            if (instance) engine::Addressables::ReleaseInstance(instance.get());
    for (auto& [reference, handle] : _spawnedLocationsPartsHandles)
        if (handle.IsValid()) engine::Addressables::Release(handle);
    _spawnedLocationsParts.clear();
    _spawnedLocationsPartsHandles.clear();
}

void ExpeditionsManager::ClearLocationData() { RandomBuffModel = RandomBuffTable(); }

// --- map and panels -------------------------------------------------------------------------------

void ExpeditionsManager::OpenMap(bool value) {
    Map_UI* map = mapController ? mapController->map_UI.get() : nullptr;
    if (!value) {
        if (map) map->ClosePanel();
        return;
    }
    if (!map) return;
    map->OpenPanel();
    if (lastLocation) map->CenterOnItem(lastLocation.get());
    mapController->RefreshLocations();
}

void ExpeditionsManager::CloseMapUI() { OpenMap(false); }

void ExpeditionsManager::OpenLocationTravel(const LocationSettingsData* location) {
    if (mapController) mapController->OpenLocationTravel(location);
}

void ExpeditionsManager::DisplayLootingPanel(LootBox* box) {
    if (!box || !box->data) return;
    if (box->data->AdDropItems.empty()) {
        for (const LocationItemData& row : box->data->dropItems) {
            const int count = box->IsResource ? box->ResourcesNumber : DrawDropCount(row.minDropAmount, row.maxDropAmount);
            box->AddNormalItem({row.item, count});
        }
        box->PickNormal();
        return;
    }
    if (!isLevelUpPanelInit) {
        InitLootingUI(box);
        return;
    }
    // A tap while the panel is still being made waits for it: the panel opens on that box.
    if (Looting_UI* panel = looting_UI_Referencess.get()) {
        panel->lootBox = box;
        panel->OpenPanel(true);
    } else {
        pendingLootBox_ = box;
    }
}

void ExpeditionsManager::InitLootingUI(LootBox* box) {
    if (engine::Scene* main = engine::SceneManager::GetSceneByName("MainGameScene")) engine::SceneManager::SetActiveScene(main);
    const GameUiPanelsAddresses* addresses = GameDataManager::instance().GetGameUiPanelsAddresses();
    looting_UI_Addreess = addresses ? addresses->lootingUI : std::string();
    isLevelUpPanelInit = true;
    pendingLootBox_ = box;
    levelup_UI_Handle = engine::Addressables::InstantiateAsync(looting_UI_Addreess, nullptr);
    levelup_UI_Handle.OnCompleted([this](const engine::AssetHandle& done) {
        engine::GameObject* instance = done.InstantiatedObject();
        if (!instance) {
            engine::Debug::LogError("The looting panel " + looting_UI_Addreess + " could not be made");
            isLevelUpPanelInit = false;
            return;
        }
        looting_UI_Referencess = instance->GetComponentInChildren<Looting_UI>();
        if (Looting_UI* panel = looting_UI_Referencess.get(); panel && pendingLootBox_) {
            panel->lootBox = pendingLootBox_.get();
            panel->OpenPanel(true);
        }
        pendingLootBox_ = nullptr;
    });
}

void ExpeditionsManager::OpenItemDetails(SlotItem* slot) {
    if (actualLocationController) actualLocationController->OpenItemDetails(slot);
}

void ExpeditionsManager::OpenItemAdDeatils(const ItemData* item) {
    if (actualLocationController) actualLocationController->OpenItemAdDeatils(item);
}

namespace {

ItemDetails_UI* LocationItemDetails() {
    LocationController* location = ExpeditionsManager::instance().actualLocationController.get();
    Location_UI* panel = location ? location->location_UI.get() : nullptr;
    return panel ? panel->itemDetails_UI.get() : nullptr;
}

}  // namespace

void ExpeditionsManager::SetRewardAdListner(std::function<void()> callback) {
    if (ItemDetails_UI* details = LocationItemDetails()) details->SetRewardSuccessListener(std::move(callback));
}

void ExpeditionsManager::SetRewardAdFailListner(std::function<void()> callback) {
    if (ItemDetails_UI* details = LocationItemDetails()) details->SetRewardAdFailListner(std::move(callback));
}

// --- the location ---------------------------------------------------------------------------------

void ExpeditionsManager::StartExplore() {
    LocationController* location = actualLocationController.get();
    if (!location) return;
    location->StartExplore();
    if (location->location_UI) location->location_UI->exploreAfterFight = false;
    Data().expeditionsCount += 1;
    GameAnalyticsManager::instance().SendUnlockedExpeditionCount(Data().expeditionsCount);
}

void ExpeditionsManager::PauseFight(bool value) {
    if (LocationController* location = actualLocationController.get())
        if (location->fightController) location->fightController->PauseFight(value);
}

void ExpeditionsManager::SaveQuestData(const QuestSaveModel& row) {
    Data().savedExpeditions.SaveQuestRow(row);
    std::map<std::string, QuestSaveModel>& quests = locationQuestSave[row.locationUniqId];
    const auto existing = quests.find(row.questId);
    if (existing == quests.end()) quests.emplace(row.questId, row);
    else existing->second.isComplete = row.isComplete;
}

std::vector<QuestSaveModel> ExpeditionsManager::GetAllQuests() const {
    std::vector<QuestSaveModel> open;
    for (const auto& [location, quests] : locationQuestSave)
        for (const auto& [id, row] : quests)
            if (!row.isComplete && !HaveQuestId(open, row.questId)) open.push_back(row);
    return open;
}

bool ExpeditionsManager::HaveQuestId(const std::vector<QuestSaveModel>& list, const std::string& questId) {
    for (const QuestSaveModel& row : list)
        if (row.questId == questId) return true;
    return false;
}

bool ExpeditionsManager::IsOneQuestEnd() const {
    const EquipmentManager& hub = EquipmentManager::instance();
    for (const QuestSaveModel& row : GetAllQuests()) {
        const QuestData* quest = GameDataManager::instance().GetQuestDataById(row.questId);
        if (!quest) continue;
        bool ready = true;
        for (const ItemCraftingMaterials& need : quest->requiredItems)
            if (!need.item || hub.GetItemsCount(need.item->Id) < need.count) ready = false;
        if (ready) return true;
    }
    return false;
}

bool ExpeditionsManager::CheckAvaliableQuests() const {
    LocationController* location = actualLocationController.get();
    return location && location->CheckAvaliableQuests();
}

int ExpeditionsManager::TryGetCurrentAmmoCapacityBuffChange() const {
    const auto buff = RandomBuffModel.find(Enums::BuffType::MaxAmmoCapacity);
    return buff == RandomBuffModel.end() ? 0 : static_cast<int>(buff->second.IncreaseValue);
}

const QuestSaveModel* ExpeditionsManager::TryGetQuestForLocation(const std::string& locationId,
                                                                 const std::string& questId) const {
    const auto location = locationQuestSave.find(locationId);
    if (location == locationQuestSave.end()) return nullptr;
    const auto quest = location->second.find(questId);
    return quest == location->second.end() ? nullptr : &quest->second;
}

bool ExpeditionsManager::IsQuestStarted(const std::string& questId) const {
    for (const auto& [location, quests] : locationQuestSave)
        if (quests.count(questId)) return true;
    return false;
}

bool ExpeditionsManager::IsQuestCompleted(const std::string& questId) const {
    for (const auto& [location, quests] : locationQuestSave)
        if (const auto it = quests.find(questId); it != quests.end() && it->second.isComplete) return true;
    return false;
}

void ExpeditionsManager::ResetDisplayTripTutorial(int value) {
    Data().savedExpeditions.ClearDataTutorial();
    for (auto& [id, count] : tripsCount) count = value;
}

bool ExpeditionsManager::IsSurvivorWalkingOnLocation() const {
    const LocationController* location = actualLocationController.get();
    return location && location->locationPlayerMove && location->locationPlayerMove->isMove;
}

bool ExpeditionsManager::IsSurvivorFightingOnLocation() const {
    const LocationController* location = actualLocationController.get();
    return location && location->locationPlayerMove && location->locationPlayerMove->isFight;
}

void ExpeditionsManager::CheckLeaveLocation() {
    if (LocationController* location = actualLocationController.get()) location->CheckLeaveLocation();
}

void ExpeditionsManager::RefreshLocationEquipment() {
    if (LocationController* location = actualLocationController.get()) location->RefreshLocationEquipment();
}

void ExpeditionsManager::RetreatFromLocation() {
    if (LocationController* location = actualLocationController.get()) {
        if (location->location_UI) location->location_UI->Retreat();
        else UnloadLocation();
    }
}

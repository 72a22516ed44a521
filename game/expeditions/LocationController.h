#pragma once
// One visit of the survivor to a location. When it starts it registers with the expeditions
// manager, lays the start part of the background, restores the location's risk and places the
// first room's event ahead of the survivor. Whenever an event has been dealt with (a loot box
// picked, a quest or buff giver met, a fight won) it counts the room and places the next one further
// right; a choice room counts when one of its boxes is picked. It keeps the background growing ahead
// of the walker, holds the risk and the location's quest queues, hands enemies to the fight,
// switches between walking and looting, and shows the end of the location when a pass through its
// rooms completes. Every fight start refreshes the fight's consumables bar.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/frame/data/EnemyData.h"
#include "game/frame/data/ExpeditionEnums.h"
#include "game/frame/data/ItemData.h"
#include "game/expeditions/fight/IFightLocation.h"

class BuffNpcController;
class ChoiceRoomController;
class EnemyController;
class IRandomChoiceGenerator;
class QuestNpcController;
struct QuestData;
class FightController;
class LocationPlayerMove;
class Location_UI;
class LootBox;
class SlotItem;
struct LocationSettingsData;
struct LootBoxData;

class LocationController : public engine::Component, public IFightLocation {
public:
    engine::Ref<LocationPlayerMove> locationPlayerMove;
    engine::Ref<Location_UI> location_UI;
    engine::Ref<FightController> fightController;
    engine::Ref<engine::Transform> pickItemHolder;
    engine::Ref<engine::Transform> locationHolderParts;
    engine::Ref<engine::Transform> enemyHolder;
    engine::Ref<engine::Transform> questNpcHolder;
    std::string choiceRoomColliderGO;  // template of the choice-room trigger
    float worldElementPosX = 0;
    float worldEventPosX = 0;
    const LocationSettingsData* locationSett = nullptr;
    bool leaveLocation = false;
    float risk = 0;
    bool isOnQuest = false;
    engine::Ref<SlotItem> itemToLostAfterRetreat;
    std::vector<EnemysExpeditionPosition> bosess;
    engine::Ref<QuestNpcController> lastQuestNpc;
    std::deque<const QuestData*> avaliableQuests;  // never started
    std::deque<const QuestData*> takenQuest;       // started earlier, not completed
    const QuestData* actualQuestData = nullptr;
    bool spawnQuest = false;
    std::unique_ptr<IRandomChoiceGenerator> randomChoiceGenerator;

    LocationController();
    ~LocationController() override;

    void Start() override;
    void Update() override;

    // --- events ahead -------------------------------------------------------------------------
    void SpawnNextEvent();
    // The box to place from a list, by each box's chance (see the run's rules).
    const LootBoxData* GetRandomLootBox(const std::vector<const LootBoxData*>& list) const;
    LootBox* SpawnLootBox(const LootBoxData* data);
    EnemyController* SpawnEnemy(const EnemyData* enemy);
    QuestNpcController* SpawnQuestNpc();
    BuffNpcController* SpawnBuffNpc();
    ChoiceRoomController* SpawnChoiceRoom();
    // Refills both quest queues from the saved quest rows, in the location's quest order.
    void UpdateQuestData();

    // --- rooms handled ------------------------------------------------------------------------
    std::vector<SlotItem*> PickItems(const std::vector<ItemCraftingMaterials>& items);
    void OnQuestEnter(QuestNpcController* npc);
    void OnBuffEnter(BuffNpcController* npc);
    void OnChoiceRoomEnter(ChoiceRoomController* trigger);
    void WhenFindEnemy(EnemyController* enemy) override;
    void StartFight();
    void WhenWin(EnemyController* enemy) override;
    void WhenDeath() override;
    void WhenFightEnd();
    void WhenRevive();
    void WhenConfirmEndFight(const std::vector<SlotItem*>& slots) override;
    void SetWalkerFight(bool value) override;
    const RandomBuffTable& RandomBuffModel() const override;
    void IncreaseRiskWhenNoFindEnemy();
    void IncreaseRiskWhenWin();

    // --- walking and leaving ------------------------------------------------------------------
    void StartExplore();
    void StopExplore();
    void CheckLeaveLocation();
    void TryDisplayEndInfo();
    void Retreat();

    // --- queries ------------------------------------------------------------------------------
    int GetItemCountFromAllSlots(const std::string& id) const;
    void RemoveItemFromAllSlots(const std::string& id);
    void RemoveItemFromSlots(const std::string& id);
    SlotItem* GetItemDataToLostAfterRetreat();
    float GetActualRiskValue() const { return risk; }
    bool CheckRisk() const;
    bool IsOnQuest() const { return isOnQuest; }
    bool IsQuestSpawned() const { return spawnQuest; }
    // A further quest taken earlier is set up on the quest panel.
    bool CheckAvaliableQuests();
    bool CheckQuests() { return CheckAvaliableQuests(); }
    void SpawnQuestNpcAtBegin();
    void RefreshLocationEquipment();
    void OpenItemDetails(SlotItem* slot);
    void OpenItemAdDeatils(const ItemData* item);
    void OpenLocationUI(bool value);
    void BuildEndWorld();
    // Rooms handled since this visit began.
    int RoomsHandledThisVisit() const;

private:
    void SetupRisk();
    void DisplayAndStoreRisk();
    void PlaceEvent(Enums::ExpeditionRoom room);
    void SpawnNextEventFirstExpedition();
    float Advance(float distance);
    int tripCountAtStart_ = 0;
};

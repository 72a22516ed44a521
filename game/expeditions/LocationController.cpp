/*
 * Drives one visit to a location. Start takes the location's settings from ExpeditionsManager,
 * sets up quests and risk, and places the first event; Update lays further stretches of background
 * as the walker advances. When loot is picked or a quest or buff room is entered, the handler
 * calls AddToTrip and then SpawnNextEvent, which chooses the next room by the manager's trip count
 * and sets it further along through Advance. StopExplore and StartExplore switch between the
 * looting panels and walking. On leaving, the trip count decides whether a pass was completed.
 */
#include "game/expeditions/LocationController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/buffs/BuffNpcController.h"
#include "game/expeditions/choice/ChoiceRoomController.h"
#include "game/expeditions/choice/RandomChoiceGenerator.h"
#include "game/expeditions/quests/QuestNpcController.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/SingletonScriptableObject.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/items/StorageController.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/quests/QuestActions.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

const GameSettings* Settings() { return SingletonScriptableObject<GameSettings>::Instance(); }

float Distance(float GameSettings::*field) {
    const GameSettings* settings = Settings();
    return settings ? settings->*field : 1.0f;
}

ExpeditionsManager& Manager() { return ExpeditionsManager::instance(); }

}  // namespace

// --- start ----------------------------------------------------------------------------------------

LocationController::LocationController() = default;
// Defined here because destroying the uniquely owned generator needs the complete
// RandomChoiceGenerator type, which this source includes.
LocationController::~LocationController() = default;

void LocationController::Start() {
    PlayerManager& player = PlayerManager::instance();
    if (player.player_UI) player.player_UI->FightSetup();
    Manager().actualLocationController = this;
    locationSett = Manager().actualLocation;
    if (!locationSett) {
        engine::Debug::LogError("A location scene started without a location to run");
        return;
    }
    if (locationPlayerMove && locationPlayerMove->animationController)
        locationPlayerMove->animationController->SetWalkAudiData(locationSett->footstepsAudioData);
    // A working copy: bosses are erased from it as they are placed, while the settings keep their
    // full list.
    bosess = locationSett->bosess;
    UpdateQuestData();
    tripCountAtStart_ = Manager().GetTripCount(locationSett->Id);
    Manager().SpawnActualLocationCenter(0, 0, 0, locationHolderParts.get());
    SetupRisk();
    // Risk, bosses and quests must be ready by now, because the choice of the event reads them.
    SpawnNextEvent();
    randomChoiceGenerator =
        std::make_unique<RandomChoiceGenerator>(locationSett->locationLootWithProbability, locationSett->lootResources);
}

// Splits the location's quests by their saved rows: no row means still to be offered, an open row
// means taken, and a completed one puts the quest in neither queue. Null entries are dropped here,
// which lets SpawnQuestNpc use the queued pointers unchecked.
void LocationController::UpdateQuestData() {
    avaliableQuests.clear();
    takenQuest.clear();
    actualQuestData = nullptr;
    for (const QuestData* quest : locationSett->locationQuests) {
        if (!quest) continue;
        const QuestSaveModel* row = Manager().TryGetQuestForLocation(locationSett->Id, quest->Id);
        if (!row) avaliableQuests.push_back(quest);
        else if (!row->isComplete) takenQuest.push_back(quest);
    }
}

void LocationController::Update() {
    // worldElementPosX is where the last part stands. Once the walker reaches it, the next part is
    // laid one loop width further: with 20 reached and a width of 10, at 30. At most one part is
    // added per call.
    if (locationPlayerMove && locationPlayerMove->movingObject &&
        locationPlayerMove->movingObject->position().x >= worldElementPosX) {
        worldElementPosX += Manager().loopPartWidth;
        Manager().SpawnActualLocationLoop(worldElementPosX, 0, 0, locationHolderParts.get());
    }
    if (leaveLocation) {
        if (locationPlayerMove) locationPlayerMove->CenterCamera();
        CheckLeaveLocation();
        leaveLocation = false;
    }
}

// --- risk -----------------------------------------------------------------------------------------

void LocationController::SetupRisk() {
    risk = locationSett->startRiskValue;
    const float stored = Manager().GetExpeditionRisk(locationSett->Id);
    // A negative stored value counts as no saved risk, so the start value stands; a stored 0 is a
    // real risk and replaces it.
    if (stored >= 0) risk = stored;
    DisplayAndStoreRisk();
}

void LocationController::DisplayAndStoreRisk() {
    if (location_UI) location_UI->DisplayRisk(risk);
    Manager().SetExpeditionRisk(risk, locationSett->Id);
}

void LocationController::IncreaseRiskWhenNoFindEnemy() {
    if (Manager().GetClampTripCount(locationSett->Id) < locationSett->GetMaxTripCount() ||
        locationSett->applayRiskWhenLocationEnd) {
        risk += locationSett->increaseRiskWhenNoFindEnemy;
        DisplayAndStoreRisk();
    }
}

void LocationController::IncreaseRiskWhenWin() {
    if (Manager().GetClampTripCount(locationSett->Id) < locationSett->GetMaxTripCount() ||
        locationSett->applayRiskWhenLocationEnd)
        risk += locationSett->increaseRiskAfterKillEnemy;
}

// A risk of 0.3 succeeds in about three draws out of ten, and a risk of 1 or more always does.
bool LocationController::CheckRisk() const { return engine::Random::Range(0.0f, 1.0f) <= risk; }

// --- the next event -------------------------------------------------------------------------------

void LocationController::SpawnNextEvent() {
    if (!locationSett) return;
    if (!ExpeditionTutorial::IsTutorialFinished()) {
        SpawnNextEventFirstExpedition();
        return;
    }
    const int rooms = locationSett->GetMaxTripCount();
    if (rooms <= 0) return;
    const int t = Manager().GetTripCount(locationSett->Id);
    // The list starts over with each pass: with 10 rooms, a count of 23 picks index 3. The index
    // is not checked, so GetMaxTripCount must not exceed the list's length.
    PlaceEvent(locationSett->ExpeditionRooms[static_cast<size_t>(t % rooms)]);
}

void LocationController::PlaceEvent(Enums::ExpeditionRoom room) {
    switch (room) {
    case Enums::ExpeditionRoom::NormalItem:
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootNormal));
        break;
    case Enums::ExpeditionRoom::PremiumItem:
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootPremium));
        break;
    case Enums::ExpeditionRoom::Quest:
        if (!avaliableQuests.empty() || !takenQuest.empty()) {
            SpawnQuestNpc();
            break;
        }
        // A quest room without a quest left is an enemy.
        PlaceEvent(Enums::ExpeditionRoom::Enemy);
        break;
    case Enums::ExpeditionRoom::Boss:
        // Bosses are used up in list order here, whatever their position field says; erasing the
        // entry keeps it from being placed twice in a visit.
        if (!bosess.empty()) {
            const EnemyData* boss = bosess.front().enemy;
            bosess.erase(bosess.begin());
            SpawnEnemy(boss);
            break;
        }
        engine::Debug::LogError("Dodano pokój bossa a nie dodano bosa do lokacji");
        // A boss room without its boss is fought against an ordinary enemy, so the pass goes on.
        [[fallthrough]];
    case Enums::ExpeditionRoom::Enemy:
        if (!locationSett->locationEnemys.empty()) {
            // The upper bound has to be exclusive, so that three enemies give an index of 0 to 2.
            // An empty list places nothing.
            const int index = engine::Random::Range(0, static_cast<int>(locationSett->locationEnemys.size()));
            SpawnEnemy(locationSett->locationEnemys[static_cast<size_t>(index)].enemy);
        }
        break;
    case Enums::ExpeditionRoom::Buff:
        SpawnBuffNpc();
        break;
    case Enums::ExpeditionRoom::Choice:
        SpawnChoiceRoom();
        break;
    }
}

// Chooses by priority: a boss set for this room, then a premium box, then a quest, and last a draw
// against the risk between an enemy and a normal box.
void LocationController::SpawnNextEventFirstExpedition() {
    const int t = Manager().GetTripCount(locationSett->Id);
    bool premium = false;
    if (!locationSett->locationLootPremium.empty()) {
        // startPremiumLootPos counts rooms from 1 and t counts from 0. With a start of 3 and a
        // step of 5, t = 2 gives the first premium box and hands 3 + 5 - 1 = 7 to AddLootBoxPos,
        // which is the t five rooms later.
        if (t == locationSett->startPremiumLootPos - 1) {
            Manager().AddLootBoxPos(locationSett->startPremiumLootPos + locationSett->iterratoionPremiumLootPosValue - 1);
            premium = true;
        } else if (t == Manager().GetLootBoxPos(locationSett->Id)) {
            Manager().AddLootBoxPos(locationSett->iterratoionPremiumLootPosValue);
            premium = true;
        }
    }
    for (auto it = bosess.begin(); it != bosess.end(); ++it) {
        // Boss positions count from 1 too, so position 4 matches t = 3. The enemy pointer is
        // copied out before the erase, which invalidates the iterator, and the loop is left at
        // once.
        if (it->position != t + 1) continue;
        const EnemyData* boss = it->enemy;
        bosess.erase(it);
        SpawnEnemy(boss);
        return;
    }
    engine::Debug::Log(fmt::format("avaliableQuests {0}", avaliableQuests.size()));
    if (premium) {
        spawnQuest = false;
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootPremium));
        return;
    }
    // A quest is forced when the waiting ones would fill the rooms left: with 10 rooms and 8
    // counted, two waiting quests force one. Otherwise one comes up in about one case of five.
    if (!avaliableQuests.empty() &&
        (static_cast<int>(avaliableQuests.size()) >=
             locationSett->GetMaxTripCount() - Manager().GetClampTripCount(locationSett->Id) ||
         engine::Random::Range(0.0f, 1.0f) <= 0.2f)) {
        SpawnQuestNpc();
        spawnQuest = true;
        return;
    }
    spawnQuest = false;
    if (engine::Random::Range(0.0f, 1.0f) <= risk || locationSett->locationLootNormal.empty()) {
        PlaceEvent(Enums::ExpeditionRoom::Enemy);
        return;
    }
    SpawnLootBox(GetRandomLootBox(locationSett->locationLootNormal));
}

// Keeps a running position, so each event stands its own distance beyond the one before.
float LocationController::Advance(float distance) {
    worldEventPosX += distance;
    return worldEventPosX;
}

// Draws one number for the whole list, keeps the boxes whose chance reaches it and picks evenly
// among them. With chances of 0.2, 0.5 and 0.9, a draw of 0.4 leaves the last two; 0.95 leaves
// none, so the likeliest box, 0.9, is returned. On equal chances the later box is the fallback. A
// list without boxes gives null, which SpawnLootBox accepts.
const LootBoxData* LocationController::GetRandomLootBox(const std::vector<const LootBoxData*>& list) const {
    const float r = engine::Random::Range(0.0f, 1.0f);
    float best = -1;
    const LootBoxData* fallback = nullptr;
    std::vector<const LootBoxData*> candidates;
    SkillsModel* skills = GameManager::instance().skillsModel.get();
    for (const LootBoxData* box : list) {
        if (!box) continue;
        float chance = box->chanceToDrop;
        const auto* skillItem =
            box->dropItems.empty() ? nullptr : dynamic_cast<const ItemSkillData*>(box->dropItems.front().item);
        if (skillItem && skills && skills->GetSettings()) {
            const SkillsSettings::SkillSetup* setup = skills->GetSettings()->GetSkillSetup(skillItem->specialItemType);
            const SkillData& progress = skills->GetSkillData(skillItem->specialItemType);
            // When the skill's ammunition is full, -1 takes the box out of the draw, since r is
            // never below 0. It can still be the fallback, as best also starts at -1: if every box
            // is full, the last one is returned.
            if (setup && setup->GetCurrentAmmoCapacity(progress.level, Manager().TryGetCurrentAmmoCapacityBuffChange()) -
                                 progress.ammo <= 0)
                chance = -1;
        }
        if (chance >= best) {
            fallback = box;
            best = chance;
        }
        if (r <= chance) candidates.push_back(box);
    }
    if (!candidates.empty())
        return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return fallback;
}

LootBox* LocationController::SpawnLootBox(const LootBoxData* data) {
    if (!data) return nullptr;
    const float x = Advance(Distance(&GameSettings::spawnItemDistance));
    engine::GameObject* object = engine::Templates::Instantiate(data->lootBox_Prefab, pickItemHolder.get());
    if (!object) return nullptr;
    object->transform()->setLocalPosition({x, 0.64f, 0});
    LootBox* box = object->GetComponent<LootBox>();
    if (box) box->data = data;
    return box;
}

QuestNpcController* LocationController::SpawnQuestNpc() {
    // Taken quests are brought back before new ones are offered. The reference makes the pop below
    // act on the member queue itself.
    std::deque<const QuestData*>& queue = takenQuest.empty() ? avaliableQuests : takenQuest;
    if (queue.empty()) return nullptr;
    actualQuestData = queue.front();
    queue.pop_front();
    const float x = Advance(Distance(&GameSettings::spawnNpcDistance));
    engine::GameObject* object = engine::Templates::Instantiate(actualQuestData->npcPrefab, questNpcHolder.get());
    if (!object) return nullptr;
    const engine::Vector3 own = object->transform()->position();
    object->transform()->setPosition({x, own.y, 0});
    return object->GetComponent<QuestNpcController>();
}

BuffNpcController* LocationController::SpawnBuffNpc() {
    if (locationSett->buffNpcPrefabs.empty()) return nullptr;
    const float x = Advance(Distance(&GameSettings::spawnNpcDistance));
    engine::GameObject* object = engine::Templates::Instantiate(locationSett->buffNpcPrefabs.front(), questNpcHolder.get());
    if (!object) return nullptr;
    const engine::Vector3 own = object->transform()->position();
    object->transform()->setPosition({x, own.y, 0});
    return object->GetComponent<BuffNpcController>();
}

ChoiceRoomController* LocationController::SpawnChoiceRoom() {
    const float x = Advance(Distance(&GameSettings::spawnItemDistance));
    engine::GameObject* object = engine::Templates::Instantiate(choiceRoomColliderGO, pickItemHolder.get());
    if (!object) return nullptr;
    object->transform()->setLocalPosition({x, 0.64f, 0});
    return object->GetComponent<ChoiceRoomController>();
}

void LocationController::SpawnQuestNpcAtBegin() {
    // The figures of taken quests stand in a row at x 0.6, 0.85, 1.1 and so on, already
    // deactivated. The queue is left as it is, and a figure that cannot be made uses up no place.
    float x = 0.6f;
    for (const QuestData* quest : takenQuest) {
        engine::GameObject* object = engine::Templates::Instantiate(quest->npcPrefab, questNpcHolder.get());
        if (!object) continue;
        const engine::Vector3 own = object->transform()->position();
        object->transform()->setPosition({x, own.y, 0});
        if (auto* npc = object->GetComponent<QuestNpcController>()) npc->DeactivNpc();
        x += 0.25f;
    }
}

// Each call takes one quest off the taken queue and shows it, so repeated calls walk through the
// queue until false is returned.
bool LocationController::CheckAvaliableQuests() {
    if (takenQuest.empty()) return false;
    const QuestData* quest = takenQuest.front();
    takenQuest.pop_front();
    if (location_UI) location_UI->SetupQuestPanel(quest);
    return true;
}

// --- rooms handled --------------------------------------------------------------------------------

void LocationController::OnQuestEnter(QuestNpcController* npc) {
    if (location_UI) location_UI->AddToTrip();
    if (lastQuestNpc) lastQuestNpc->DelateNpc();
    if (npc) npc->DeactivNpc();
    lastQuestNpc = npc;
    isOnQuest = true;
    if (location_UI) location_UI->SetupQuestPanel(actualQuestData);
    if (actualQuestData) Manager().SaveQuestData({locationSett->Id, actualQuestData->Id, false});
    // Must come last: placing another quest room overwrites actualQuestData, which the panel and
    // the saved row above still need.
    SpawnNextEvent();
}

void LocationController::OnBuffEnter(BuffNpcController* npc) {
    if (location_UI) location_UI->AddToTrip();
    isOnQuest = true;
    if (npc) npc->DeactivNpc();
    if (location_UI) location_UI->ShowBuffPanel();
    SpawnNextEvent();
}

// Shuts the trigger and opens the panel; unlike the quest and buff handlers, it neither calls
// AddToTrip nor places the next event. The generator stays owned here.
void LocationController::OnChoiceRoomEnter(ChoiceRoomController* trigger) {
    if (trigger) trigger->DeactivateChoiceCollider();
    if (location_UI) location_UI->ShowChoiceRoomPanel(randomChoiceGenerator.get());
}

std::vector<SlotItem*> LocationController::PickItems(const std::vector<ItemCraftingMaterials>& items) {
    if (location_UI) location_UI->AddToTrip();
    if (locationPlayerMove) locationPlayerMove->CenterCamera();
    StopExplore();
    // The risk goes up before the next event is placed, so a draw made there already uses the
    // higher value.
    IncreaseRiskWhenNoFindEnemy();
    SpawnNextEvent();
    std::vector<SlotItem*> slots;
    for (const ItemCraftingMaterials& row : items)
        slots.push_back(EquipmentManager::instance().AddItemToYouFound(row.item, row.count, 1.0f));
    return slots;
}

// The slots are read after the found panel is restarted, so they must not be slots which that
// restart empties.
void LocationController::WhenConfirmEndFight(const std::vector<SlotItem*>& slots) {
    EquipmentManager& hub = EquipmentManager::instance();
    hub.RestartYouFoundController();
    for (SlotItem* slot : slots)
        if (slot && slot->holdItem) hub.AddItemToYouFound(slot->holdItem, slot->ItemsCount(), 1.0f);
    StopExplore();
}

// --- walking and leaving --------------------------------------------------------------------------

void LocationController::StartExplore() {
    isOnQuest = false;
    PlayerManager::instance().SetFightUI();
    OpenLocationUI(true);
    if (locationPlayerMove) locationPlayerMove->StartMove();
    GameAnalyticsManager::instance().SendPlayerVisitEvent(locationSett, Manager().GetTripCount(locationSett->Id) + 1);
}

void LocationController::StopExplore() {
    if (locationPlayerMove) locationPlayerMove->StopMove();
    EquipmentManager& hub = EquipmentManager::instance();
    if (hub.storageController) hub.storageController->SetLocationCells(true);
    hub.OpenEquipment(StorageType::Storage);
    hub.TakeLootSetup();
    if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->DisplayStatsNormal();
    OpenLocationUI(false);
}

void LocationController::CheckLeaveLocation() {
    if (location_UI) {
        location_UI->ExploreSetup();
        location_UI->CloseLocationUI(false);
    }
    if (locationPlayerMove) locationPlayerMove->StopMove();
    if (location_UI) location_UI->ActivEploreButtons();
    TryDisplayEndInfo();
}

// Rooms counted since Start: 12 then and 15 now give 3.
int LocationController::RoomsHandledThisVisit() const {
    return locationSett ? Manager().GetTripCount(locationSett->Id) - tripCountAtStart_ : 0;
}

void LocationController::TryDisplayEndInfo() {
    if (!ExpeditionTutorial::IsTutorialFinished() || !locationSett) return;
    const int rooms = locationSett->GetMaxTripCount();
    if (rooms <= 0) return;
    // A visit that has handled no room yet stands at a whole pass already: nothing was finished.
    if (RoomsHandledThisVisit() <= 0) return;
    // The count can run on over several passes, so any multiple ends one: with 10 rooms, 20 does
    // and 23 does not.
    if (Manager().GetTripCount(locationSett->Id) % rooms != 0) return;
    QuestActions::OnLocationFinished.Invoke(locationSett);
    if (location_UI) location_UI->PlayEndLocationConfetti();
    Manager().AddToTripCount(1);
    if (location_UI) location_UI->ShowLevelCompleted();
}

void LocationController::Retreat() {
    if (lastQuestNpc) lastQuestNpc->DelateNpc();
    if (location_UI) location_UI->RetreatAfterRespawn();
    else Manager().UnloadLocation();
}

// --- the hands on the location --------------------------------------------------------------------

int LocationController::GetItemCountFromAllSlots(const std::string& id) const {
    const int copies = location_UI ? location_UI->GetItemCount(id) : 0;
    return copies + EquipmentManager::instance().GetItemCountFromBackpack(id);
}

void LocationController::RemoveItemFromAllSlots(const std::string& id) {
    EquipmentManager& hub = EquipmentManager::instance();
    // A copy in the backpack is used up first; the location's slots and the hand are touched only
    // when the backpack has none.
    if (hub.GetItemCountFromBackpack(id) > 0) {
        hub.RemoveItemFromBackPack(id);
        return;
    }
    if (location_UI) location_UI->RemoveItem(id);
    hub.RemoveItemFromOnHand(id);
}

void LocationController::RemoveItemFromSlots(const std::string& id) {
    if (location_UI) location_UI->RemoveItem(id);
}

SlotItem* LocationController::GetItemDataToLostAfterRetreat() {
    // The chosen slot is kept, so repeated calls name the same item until its slot is emptied or
    // freed; then another is drawn, or null without a backpack.
    if (!itemToLostAfterRetreat || !itemToLostAfterRetreat->holdItem || itemToLostAfterRetreat->free) {
        BackPackController* backpack = EquipmentManager::instance().backPackController.get();
        itemToLostAfterRetreat = backpack ? backpack->GetFirstFoundRandomItem() : nullptr;
    }
    return itemToLostAfterRetreat.get();
}

void LocationController::RefreshLocationEquipment() {
    if (location_UI) location_UI->RefreshEquipmentSlots();
}

void LocationController::OpenItemDetails(SlotItem* slot) {
    if (location_UI) location_UI->OpenItemDetails(slot);
}

void LocationController::OpenItemAdDeatils(const ItemData* item) {
    if (location_UI) location_UI->OpenItemAdDeatils(item);
}

void LocationController::OpenLocationUI(bool value) {
    if (location_UI) location_UI->CloseLocationUI(!value);
}

void LocationController::BuildEndWorld() {
    // Taking positions as middles, two neighbouring parts stand half of each width apart. With a
    // loop width of 10, a centre width of 20 and the last part at 40, half is 15, the centre goes
    // to 55, and worldElementPosX moves on to 70.
    const float half = Manager().loopPartWidth / 2 + Manager().centerPartWidth / 2;
    const float x = worldElementPosX + half;
    Manager().SpawnActualLocationCenter(x, 0, 0, locationHolderParts.get());
    worldElementPosX = x + half;
}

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
    bosess = locationSett->bosess;
    tripCountAtStart_ = Manager().GetTripCount(locationSett->Id);
    Manager().SpawnActualLocationCenter(0, 0, 0, locationHolderParts.get());
    SetupRisk();
    SpawnNextEvent();
}

void LocationController::Update() {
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
    // Rooms of kinds this build does not run yet are counted as passed, so a pass still completes.
    for (int tries = 0; tries < rooms; ++tries) {
        const int t = Manager().GetTripCount(locationSett->Id);
        const Enums::ExpeditionRoom room = locationSett->ExpeditionRooms[static_cast<size_t>(t % rooms)];
        if (room != Enums::ExpeditionRoom::Quest && room != Enums::ExpeditionRoom::Buff &&
            room != Enums::ExpeditionRoom::Choice) {
            PlaceEvent(room);
            return;
        }
        engine::Debug::Log(fmt::format("Room {0} of {1} is passed over: that room comes later", Enums::ToString(room),
                                       locationSett->Id));
        Manager().AddToTripCount(1, rooms, locationSett->Id, true);
        if (location_UI) location_UI->SetInfo();
        // A pass completed by passed-over rooms ends at the panels of the room before.
        if ((t + 1) % rooms == 0) return;
    }
}

void LocationController::PlaceEvent(Enums::ExpeditionRoom room) {
    switch (room) {
    case Enums::ExpeditionRoom::NormalItem:
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootNormal));
        break;
    case Enums::ExpeditionRoom::PremiumItem:
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootPremium));
        break;
    case Enums::ExpeditionRoom::Boss:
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
    case Enums::ExpeditionRoom::Quest:
        if (!locationSett->locationEnemys.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(locationSett->locationEnemys.size()));
            SpawnEnemy(locationSett->locationEnemys[static_cast<size_t>(index)].enemy);
        }
        break;
    case Enums::ExpeditionRoom::Buff:
    case Enums::ExpeditionRoom::Choice:
        break;
    }
}

void LocationController::SpawnNextEventFirstExpedition() {
    const int t = Manager().GetTripCount(locationSett->Id);
    bool premium = false;
    if (!locationSett->locationLootPremium.empty()) {
        if (t == locationSett->startPremiumLootPos - 1) {
            Manager().AddLootBoxPos(locationSett->startPremiumLootPos + locationSett->iterratoionPremiumLootPosValue - 1);
            premium = true;
        } else if (t == Manager().GetLootBoxPos(locationSett->Id)) {
            Manager().AddLootBoxPos(locationSett->iterratoionPremiumLootPosValue);
            premium = true;
        }
    }
    for (auto it = bosess.begin(); it != bosess.end(); ++it) {
        if (it->position != t + 1) continue;
        const EnemyData* boss = it->enemy;
        bosess.erase(it);
        SpawnEnemy(boss);
        return;
    }
    engine::Debug::Log("avaliableQuests 0");
    if (premium) {
        SpawnLootBox(GetRandomLootBox(locationSett->locationLootPremium));
        return;
    }
    if (engine::Random::Range(0.0f, 1.0f) <= risk || locationSett->locationLootNormal.empty()) {
        PlaceEvent(Enums::ExpeditionRoom::Enemy);
        return;
    }
    SpawnLootBox(GetRandomLootBox(locationSett->locationLootNormal));
}

float LocationController::Advance(float distance) {
    worldEventPosX += distance;
    return worldEventPosX;
}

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

// --- rooms handled --------------------------------------------------------------------------------

std::vector<SlotItem*> LocationController::PickItems(const std::vector<ItemCraftingMaterials>& items) {
    if (location_UI) location_UI->AddToTrip();
    if (locationPlayerMove) locationPlayerMove->CenterCamera();
    StopExplore();
    IncreaseRiskWhenNoFindEnemy();
    SpawnNextEvent();
    std::vector<SlotItem*> slots;
    for (const ItemCraftingMaterials& row : items)
        slots.push_back(EquipmentManager::instance().AddItemToYouFound(row.item, row.count, 1.0f));
    return slots;
}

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

int LocationController::RoomsHandledThisVisit() const {
    return locationSett ? Manager().GetTripCount(locationSett->Id) - tripCountAtStart_ : 0;
}

void LocationController::TryDisplayEndInfo() {
    if (!ExpeditionTutorial::IsTutorialFinished() || !locationSett) return;
    const int rooms = locationSett->GetMaxTripCount();
    if (rooms <= 0) return;
    // A visit that has handled no room yet stands at a whole pass already: nothing was finished.
    if (RoomsHandledThisVisit() <= 0) return;
    if (Manager().GetTripCount(locationSett->Id) % rooms != 0) return;
    QuestActions::OnLocationFinished.Invoke(locationSett);
    if (location_UI) location_UI->PlayEndLocationConfetti();
    Manager().AddToTripCount(1);
    if (location_UI) location_UI->ShowLevelCompleted();
}

void LocationController::Retreat() {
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
    const float half = Manager().loopPartWidth / 2 + Manager().centerPartWidth / 2;
    const float x = worldElementPosX + half;
    Manager().SpawnActualLocationCenter(x, 0, 0, locationHolderParts.get());
    worldElementPosX = x + half;
}

/*
 * Owns the list of rooms in the shelter tower and keeps the save data, the per-definition counts,
 * the shop and the tower's display in step with it. Start-up waits until six scene parts have
 * registered, then resets the state and rebuilds the saved rooms. New and saved rooms both pass
 * through PreapareShelterObject, which links each room below the last one built, and
 * DestroyShelter takes a room out again. The remaining methods answer queries over the list,
 * gather the rooms' jobs for saving, and pass requests on to panels, tower and elevator, mostly
 * doing nothing when one of them is absent.
 */
#include "game/shelter/SheltersManager.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/shelter/ElevatorController.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/SheltersShopController.h"
#include "game/shelter/SheltersTowerController.h"
#include "game/shelter/SheltersTower_UI.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

// Searches the scene on each call and gives null when there is no walker, so callers have to test
// the result.
PlayerShelterMovement* Walker() {
    const auto found = engine::Runtime::FindObjectsOfType<PlayerShelterMovement>();
    return found.empty() ? nullptr : found.front();
}

// Can be null, which is why each caller tests it before picking a sound.
const AllAudio* Sounds() { return AudioManager::instance().allAudio; }

// The registry's strict look-up, which logs a missing definition; none instead of the throw.
const ShelterData* FindDefinition(const std::string& id) {
    try {
        return GameDataManager::instance().GetShelterDataById(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

void SheltersManager::PlaySound(const AudioData* sound) {
    if (sound) AudioManager::instance().PlaySound(sound);
}

// --- start-up -----------------------------------------------------------------------------------

void SheltersManager::InitShelterManager() {
    // Only hooks the start-up to the main scene; the work begins when GameManager runs the
    // callback.
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
}

void SheltersManager::OnMainSceneRun() {
    // If the scene runs again while the earlier wait is still going, that wait is dropped, so
    // StartShelter does not run twice for one scene.
    if (startRoutine_.IsRunning()) StopCoroutine(startRoutine_);
    startRoutine_ = StartCoroutine(WaitForRegistrationsAndStart());
}

// The parts may register in any order: a wait whose part is already there is simply passed.
// StartShelter uses the tower and shop controllers without a null test and relies on these waits.
engine::Routine SheltersManager::WaitForRegistrationsAndStart() {
    co_await engine::Until([this] { return static_cast<bool>(sheltersTowerController); });
    co_await engine::Until([this] { return static_cast<bool>(sheltersTower_UI); });
    co_await engine::Until([this] { return static_cast<bool>(sheltersShopController); });
    co_await engine::Until([this] { return static_cast<bool>(shelterSelect_UI); });
    co_await engine::Until([this] { return static_cast<bool>(shelterUpgrade_UI); });
    co_await engine::Until([this] { return static_cast<bool>(elevatorController); });
    StartShelter();
}

void SheltersManager::StartShelter() {
    // The main scene starts once per run; nothing of an earlier scene is kept.
    shelters.clear();
    sheltersCounts.clear();
    sheltersCount = 0;
    additionalRoomSpace = 0;
    lastBuildShelter = nullptr;
    craftingShelters.clear();
    sheltersWalkingPathsController.allNodesInShelter.clear();
    unbuiltRoomsRows_.clear();

    // Each definition gets a row at zero before the shop is set up, so kinds the player has not
    // built are listed too.
    for (const ShelterData* shelter : GameDataManager::instance().GetAllShelters())
        if (shelter) sheltersCounts.emplace_back(shelter->Id, 0);
    // The creator has to exist before the saved rooms are built, because each room placed moves it
    // on.
    PreapareShelterCreator();
    InitShelterShop();
    BuildSavedShelters();
    SetEndMap();
    sheltersTowerController->SpawnTerrainObstacle();
    // The cards are refreshed only now, when the saved rooms have been counted.
    sheltersShopController->RefreshAllItems();
    if (const engine::Camera* camera = GameManager::instance().GetGameCamera())
        GameManager::instance().SetCameraPosY(camera->orthographicSize);
    // Until this is set, Update ignores presses on rooms.
    isReady = true;
}

// Walks by index and reads the size on each pass, so the loop stays valid even if a room's hook
// adds to the list.
void SheltersManager::ActionAfterInitalizeGameManager() {
    for (size_t i = 0; i < shelters.size(); ++i)
        if (Shelter* room = shelters[i].get()) room->AfterShelterManagerReady();
}

// Each of these six calls stores one scene part and thereby ends one of the waits in
// WaitForRegistrationsAndStart.
void SheltersManager::RegisterShelterTowerUI(SheltersTower_UI* ui) { sheltersTower_UI = ui; }
void SheltersManager::RegisterShelterTowerController(SheltersTowerController* tower) { sheltersTowerController = tower; }
void SheltersManager::RegisterShelterShopController(SheltersShopController* shop) { sheltersShopController = shop; }
void SheltersManager::RegisterShelterSellectUi(ShelterSelect_UI* popup) { shelterSelect_UI = popup; }
void SheltersManager::RegisterShelterUpgradeUI(ShelterUpgrade_UI* panel) { shelterUpgrade_UI = panel; }
void SheltersManager::RegisterElevatorController(ElevatorController* elevator) { elevatorController = elevator; }

// --- building -----------------------------------------------------------------------------------

Shelter* SheltersManager::BuildShelter(const ShelterData* shelterData, const std::string& uniqueId, int lvl) {
    // Counts attempts, not successes: the number rises even when no room comes out of the call and
    // null is returned.
    ++_startedBuildSheltersCount;
    return PreapareShelterObject(shelterData, uniqueId, lvl);
}

// Makes one room and ties it into everything that tracks rooms: save, counts, tower display,
// neighbour links and creator position. Returns null if the definition or tower is missing, or if
// the template does not yield a Shelter; in those cases neither the list nor the counts have
// changed.
Shelter* SheltersManager::PreapareShelterObject(const ShelterData* shelterData, const std::string& uniqueId, int lvl) {
    SheltersTowerController* tower = sheltersTowerController.get();
    if (!shelterData || !tower) return nullptr;
    // The level is handed to the save before the template is tried, so this has already happened
    // if the build then fails.
    Data().savedShelters.SetLvL(uniqueId, lvl);
    engine::GameObject* object = tower->PreapareShelterObject(shelterData->roomPrefab);
    Shelter* room = object ? object->GetComponent<Shelter>() : nullptr;
    if (!room) {
        engine::Debug::LogError("The room template '" + shelterData->roomPrefab + "' of " + shelterData->Id +
                                " does not make a room; nothing is built");
        if (object) {
            // Undoes the placement: the object leaves the rooms container at once, so it does not
            // count towards the depth of the next room, and the tower goes back one position as in
            // DestroyShelter.
            object->transform()->SetParent(nullptr);
            engine::Object::Destroy(object);
            tower->ShiftBackOnePos();
        }
        return nullptr;
    }
    room->ShelterData = shelterData;
    // Counting comes after the last early return, so a failed template does not use up one of the
    // kind's places.
    AddShelterToCount(shelterData->Id);
    room->currentLvl = lvl;
    // Searched for only while no ladder points are held, so the first room that has them supplies
    // them and later rooms do not replace them.
    if (!ladderPoints) ladderPoints = object->GetComponentInChildren<AnimationsLadderPoints>(true);
    room->uniqId = uniqueId;
    room->SetStats(shelterData);
    const engine::Vector3 p = object->transform()->position();
    if (sheltersTower_UI) sheltersTower_UI->CreateNewShelterObjectUI({p.x, p.y}, room);
    shelters.emplace_back(room);
    // The room built before this one lies directly above it, so the two are linked in both
    // directions. The first room finds no predecessor and keeps no link upwards. This is done
    // before PreapreNodeSystem, which thus runs with the neighbour already known.
    if (Shelter* above = lastBuildShelter.get()) {
        room->topNeighber = above;
        above->downNeighber = room;
    }
    lastBuildShelter = room;
    room->PreapreNodeSystem();
    // The name uses the depth less one: a depth of 2 gives "Room1".
    room->myDeep = tower->GetActualShelterDeep();
    // "Room1" is the top room: scripts and tests find a room by its place in the tower.
    object->setName("Room" + std::to_string(room->myDeep - 1));
    // With the room in place the creator moves on to the next free spot, and its on-screen
    // counterpart follows to the point the tower returns.
    const engine::Vector2 creator = tower->RepositionShelterCreator();
    if (sheltersTower_UI) sheltersTower_UI->RepositionShelterCreatorUI(creator);
    return room;
}

// Works in two passes: the first makes identifiers unique in the store itself, the second builds
// the rooms in saved order. That order matters, since each room is placed under the one before it.
void SheltersManager::BuildSavedShelters() {
    ShelterSaveDataStore& store = Data().savedShelters;
    // Two rows with one identifier would share their level and jobs: a later duplicate gets an
    // identifier of its own before any room is placed.
    std::set<std::string> seen;
    for (ShelterSaveModel& row : store.data) {
        if (seen.insert(row.uniqueID).second) continue;
        const ShelterData* data = FindDefinition(row.shelterDataId);
        // With rows A, B, A the third is the duplicate. If its definition is known the store
        // generates an identifier; if not, the two identifiers seen so far make it "A#2".
        const std::string fresh = data ? store.GenerateNextId(*data) : row.uniqueID + "#" + std::to_string(seen.size());
        engine::Debug::LogWarning("Saved room " + row.uniqueID + " appears twice; the later one becomes " + fresh);
        row.uniqueID = fresh;
        seen.insert(fresh);
    }
    // The loop runs over a copy because building a room writes its level to the store and setting
    // rows aside is given the player data; changes to the stored list cannot then upset the
    // iteration.
    const std::vector<ShelterSaveModel> rows = store.data;
    for (const ShelterSaveModel& row : rows) {
        const ShelterData* data = FindDefinition(row.shelterDataId);
        if (!data) {
            // Kept in the save with its jobs, so that a data file put right brings the room back.
            engine::Debug::LogError("Saved room " + row.uniqueID + " names an unknown room definition '" +
                                    row.shelterDataId + "' and is not built");
            unbuiltRoomsRows_.emplace_back();
            unbuiltRoomsRows_.back().Take(Data(), row.uniqueID);
            continue;
        }
        ++_startedBuildSheltersCount;
        // A room whose template fails is treated like one with an unknown definition: its job rows
        // are set aside and SaveSheltersData puts them back.
        if (!PreapareShelterObject(data, row.uniqueID, row.lvl)) {
            unbuiltRoomsRows_.emplace_back();
            unbuiltRoomsRows_.back().Take(Data(), row.uniqueID);
        }
    }
}

// Takes a room out of save, counts, shop, list and tower, then destroys its object. A null room or
// one not in the list is ignored, so a second call for the same room changes nothing.
void SheltersManager::DestroyShelter(Shelter* shelter, const std::string& uniqId) {
    const auto it = std::find_if(shelters.begin(), shelters.end(), [shelter](const auto& r) { return r.get() == shelter; });
    if (!shelter || it == shelters.end()) return;
    SheltersTowerController* tower = sheltersTowerController.get();
    // Must happen while the creator is still at its old place, because the call acts on the
    // obstacle at the creator's position and the creator is moved further down.
    EnableRendererObstacleOnCreatorPos(true);
    Data().savedShelters.RemoveShelter(uniqId);
    // The count drops before the shop is refreshed, so the card of this kind is worked out with
    // the lower number.
    DeleteShelterToCount(shelter->GetShelterDataId());
    if (SheltersShopController* shop = sheltersShopController.get()) {
        shop->RefreshShelterInShop(shelter->GetShelterDataId());
        shop->SortItems();
    }
    shelters.erase(it);
    // When the lowest room goes, the one above becomes the last built, and the next room will link
    // to it. If it was the only room, lastBuildShelter becomes empty.
    if (lastBuildShelter.get() == shelter) {
        Shelter* above = shelter->topNeighber.get();
        lastBuildShelter = above;
        if (above) above->downNeighber = nullptr;
    }
    if (sheltersTower_UI) sheltersTower_UI->RemoveLastShelterObjectUI();
    if (tower) {
        tower->ShiftBackOnePos();
        const engine::Vector2 creator = tower->RepositionShelterCreator();
        if (sheltersTower_UI) sheltersTower_UI->RepositionShelterCreatorUI(creator);
    }
    // The walker is told while the room still exists and is still in the tower, so it can compare
    // the room with its own place or path.
    if (PlayerShelterMovement* walker = Walker()) walker->CheckWhenShelterDestroy(shelter);
    // Out of the rooms container at once: its child count is the depth of the next room.
    shelter->transform()->SetParent(nullptr);
    engine::Object::Destroy(shelter->gameObject());
    if (const AllAudio* sounds = Sounds()) PlaySound(sounds->destroy_building);
}

// --- counts and queries -------------------------------------------------------------------------

void SheltersManager::AddShelterToCount(const std::string& id) {
    // An identifier without a row starts at 1. The total over all kinds rises in either case.
    const auto it = std::find_if(sheltersCounts.begin(), sheltersCounts.end(), [&](const auto& e) { return e.first == id; });
    if (it != sheltersCounts.end()) it->second += 1;
    else sheltersCounts.emplace_back(id, 1);
    ++sheltersCount;
}

// An identifier without a row gets one at zero, and the total stays as it was because no counted
// room has gone.
void SheltersManager::DeleteShelterToCount(const std::string& id) {
    const auto it = std::find_if(sheltersCounts.begin(), sheltersCounts.end(), [&](const auto& e) { return e.first == id; });
    if (it == sheltersCounts.end()) {
        sheltersCounts.emplace_back(id, 0);
        return;
    }
    it->second -= 1;
    --sheltersCount;
}

int SheltersManager::GetShelterCount(const std::string& shelterID) const {
    for (const auto& [id, count] : sheltersCounts)
        if (id == shelterID) return count;
    return 0;
}

// Gives the highest level among the rooms of this definition, 3 for rooms at levels 1 and 3, and
// -1 when there is none, which keeps "no room" apart from any real level.
int SheltersManager::GetActualMaxLvlForShelter(const std::string& shelterID) const {
    int best = -1;
    for (const auto& ref : shelters)
        if (const Shelter* room = ref.get(); room && room->GetShelterDataId() == shelterID) best = std::max(best, room->currentLvl);
    return best;
}

// Returns the first match in building order, whether or not its isBuild flag is set; callers that
// need a finished room must test that as IsShelterTypeBuilt does.
Shelter* SheltersManager::GetShelter(ShelterType type) const {
    for (const auto& ref : shelters)
        if (Shelter* room = ref.get(); room && room->ShelterData && room->ShelterData->type == type) return room;
    return nullptr;
}

bool SheltersManager::IsShelterTypeBuilt(ShelterType type) const {
    const Shelter* room = GetShelter(type);
    return room && room->isBuild;
}

// Zero means that no time can be given: there is no bedroom, its definition is not a
// RestShelterData, or the player's stats are missing. Otherwise the definition works the time out
// from the player's base time and the bedroom's level.
float SheltersManager::BedroomSleepTime() const {
    const Shelter* bedroom = GetShelter(ShelterType::Bedroom);
    const auto* data = bedroom ? dynamic_cast<const RestShelterData*>(bedroom->ShelterData) : nullptr;
    const PlayerStats* stats = PlayerManager::instance().playerStats;
    if (!data || !stats) return 0;
    return data->RestoreTimeAtLevel(stats->timeToFullRestoreEnergySleepOffline, bedroom->currentLvl);
}

void SheltersManager::ShelterAction(ShelterType type) {
    if (Shelter* room = GetShelter(type)) room->ShelterAction();
}

// Nothing random happens here: the search runs from the newest room backwards and returns the
// first with both isUpgrade and isBuild set, or null if none has.
Shelter* SheltersManager::GetRandomShelter() const {
    for (auto it = shelters.rbegin(); it != shelters.rend(); ++it)
        if (Shelter* room = it->get(); room && room->isUpgrade && room->isBuild) return room;
    return nullptr;
}

void SheltersManager::RefreshSheltersTimers() {
    for (size_t i = 0; i < shelters.size(); ++i)
        if (Shelter* room = shelters[i].get()) room->RefreshTimers();
}

// --- saving -------------------------------------------------------------------------------------

void SheltersManager::SaveSheltersData() {
    // The job stores are emptied and then written afresh by the rooms that still exist. Without
    // the reset, jobs of destroyed rooms would stay in the save.
    PlayerData& data = Data();
    data.repairSaveData.ResetData();
    data.craftingSaveData.ResetData();
    data.workshopDataStore.ResetData();
    data.distilarySaveData.ResetData();
    data.offersSaveData.ResetData();
    data.gardenSaveData.ResetData();
    for (const auto& ref : shelters)
        if (Shelter* room = ref.get(); room && !room->IsDestroyed()) room->SaveShelter();
    // Has to come after the resets, which also wiped the jobs of saved rooms that could not be
    // built.
    for (const SavedJobRows& rows : unbuiltRoomsRows_) rows.PutBack(data);
}

// --- panels and display -------------------------------------------------------------------------

void SheltersManager::CloseAllPanels() {
    CloseAllPanelsV2();
    RoomMechnicsManager::instance().CloseAllPanels();
}

// Closes just the upgrade and selection panels. Update uses this form while the camera scrolls, so
// the panels of RoomMechnicsManager are left alone then.
void SheltersManager::CloseAllPanelsV2() {
    CloseUpgradeShelter();
    CloseShelterSelect();
}

void SheltersManager::CloseUpgradeShelter() {
    if (ShelterUpgrade_UI* panel = shelterUpgrade_UI.get()) panel->ClosePanel();
}

void SheltersManager::CloseShelterSelect() {
    if (ShelterSelect_UI* popup = shelterSelect_UI.get()) popup->CloseSelectPanel();
}

void SheltersManager::OpenUpgradeShelter(Shelter* shelter) {
    ShelterUpgrade_UI* panel = shelterUpgrade_UI.get();
    if (!shelter || !panel) return;
    // A room kind that describes nothing must not show what the previous room's panel showed.
    panel->CloseAllTypesUpgradesInfo();
    // The room picks the Display method that suits it, then InitPanel adds prices and the level
    // gate. The panel is opened last, when its contents are complete.
    shelter->DisplayUpgradeMyUpgradeInfo(panel);
    panel->InitPanel(shelter);
    panel->OpenPanel();
}

void SheltersManager::OpenShop() {
    if (SheltersShopController* shop = sheltersShopController.get()) shop->OpenPanel();
}

void SheltersManager::CloseShop() {
    if (SheltersShopController* shop = sheltersShopController.get()) shop->ClosePanel();
}

void SheltersManager::InitShelterShop() {
    if (SheltersShopController* shop = sheltersShopController.get()) shop->InitShopItemlist();
}

// Returns true only if the shop was opened. Without space it returns false, and the overload
// notice appears only when the tower does not report the generator's maximum capacity as reached.
bool SheltersManager::TryOpenShopForBuilding() {
    SheltersTowerController* tower = sheltersTowerController.get();
    if (!tower) return false;
    if (tower->HaveSpaceToBuild()) {
        OpenShop();
        return true;
    }
    if (!tower->IsMaxCapacityByPowerGeneratorReach()) {
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
            popup->OpenNotification("Power generator ", "is overloaded!", nullptr, "Expand it to increase the room limit");
    }
    return false;
}

void SheltersManager::OpenShopOnStorage(StorageType type) {
    // The storage card can be picked out only in an open shop, so a refused opening ends the call
    // here.
    if (!TryOpenShopForBuilding()) return;
    if (SheltersShopController* shop = sheltersShopController.get()) shop->ShowStorageRoomToBuild(type);
}

void SheltersManager::SetDisplayShelterCreatorUI(bool removePanel, const TerrainObstacleData* data, bool hide) {
    SheltersTower_UI* layer = sheltersTower_UI.get();
    if (!layer) return;
    // Hiding takes precedence: when hide is true, the choice between the obstacle and the build
    // display is not made and data goes unused.
    layer->HideBuildPanel(hide);
    if (hide) return;
    if (removePanel) layer->DisplayRemoveObstacleUI(data);
    else layer->DisplayBuildUI();
}

// Switches the whole shelter view on or off. On showing, the walker is put into the start elevator
// before a new path is sought, so the search begins from there. On leaving, the elevator is
// switched off too; this method does not switch it on.
void SheltersManager::ActivDisplay(bool value) {
    if (SheltersTowerController* tower = sheltersTowerController.get()) value ? tower->Activ() : tower->Deactiv();
    if (SheltersTower_UI* layer = sheltersTower_UI.get()) value ? layer->Activ() : layer->Deactiv();
    PlayerShelterMovement* walker = Walker();
    if (value) {
        if (walker) {
            walker->SetDeactivPlayer(true);
            walker->SetPlayerInStartElevator();
            walker->FindNewPath();
        }
    } else {
        if (walker) walker->SetDeactivPlayer(false);
        if (ElevatorController* elevator = elevatorController.get()) elevator->SetActivElevator(false);
    }
}

void SheltersManager::RefreshCraftingSheltersDisplay() {
    // The stored item information is brought up to date first, so that the rooms redraw from
    // current amounts.
    EquipmentManager::instance().UpdateInformationAboutStoredItems();
    for (size_t i = 0; i < shelters.size(); ++i)
        if (Shelter* room = shelters[i].get()) room->RefreshDisplay();
}

void SheltersManager::SelectShelter(Shelter* shelter) {
    if (!shelter) return;
    if (const AllAudio* sounds = Sounds()) PlaySound(sounds->button_click);
    ShelterSelect_UI* popup = shelterSelect_UI.get();
    if (!popup) return;
    const engine::Transform* container = shelter->transform()->parent();
    // True for the last child of the rooms container, the lowest room: with four rooms that is
    // index 3. A room without a parent gives false.
    const bool isExtend = container && shelter->transform()->GetSiblingIndex() >= container->childCount() - 1;
    popup->OpenSelectPanel(isExtend, shelter, sheltersTower_UI ? sheltersTower_UI->canvasRectTransform.get() : nullptr);
}

// --- the room creator and terrain obstacles ------------------------------------------------------

void SheltersManager::PreapareShelterCreator() {
    // Also gives the tower's creator its on-screen counterpart at the same point, which later
    // builds and removals only move.
    SheltersTowerController* tower = sheltersTowerController.get();
    if (!tower) return;
    const engine::Vector2 p = tower->PreapareShelterCreator();
    if (sheltersTower_UI) sheltersTower_UI->CreateNewShelterCreatorUI(p);
}

void SheltersManager::SetEndMap() {
    if (SheltersTowerController* tower = sheltersTowerController.get()) tower->InitEndMapPosRepresentation();
}

void SheltersManager::GenerateNextTerrainObstacles() {
    if (SheltersTowerController* tower = sheltersTowerController.get()) tower->SpawnTerrainObstacle();
}

// Returns false without a sound when no obstacle is in the way; otherwise the result is the
// tower's own.
bool SheltersManager::RemoveTerrainObstacleOnCreatorPos() {
    SheltersTowerController* tower = sheltersTowerController.get();
    if (!tower || !tower->IsObstacleOnTheRoad()) return false;
    if (const AllAudio* sounds = Sounds()) PlaySound(sounds->destroy_obstacle);
    return tower->RemoveTerrainObstacleOnCreatorPos();
}

engine::SpritePtr SheltersManager::GetTerrainObstacleSpriteOnCreatorPos() const {
    const SheltersTowerController* tower = sheltersTowerController.get();
    return tower ? tower->GetTerrainObstacleSpriteOnCreatorPos() : nullptr;
}

void SheltersManager::EnableRendererObstacleOnCreatorPos(bool value) {
    if (SheltersTowerController* tower = sheltersTowerController.get()) tower->EnableRendererObstacleOnCreatorPos(value);
}

// --- per frame ----------------------------------------------------------------------------------

void SheltersManager::Update() {
    // Runs on each frame the button or finger is held, not just on the first press.
    if (isReady && engine::Input::GetMouseButton(0)) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector2 screen(engine::Input::mousePosition());
            const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
            // A ray of zero length tests the single point under the pointer. Hitting a collider
            // that carries no Shelter clears the selection, while hitting nothing keeps the
            // earlier one; selectPos is kept in screen coordinates.
            if (const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0})) {
                selectedShelter = hit.collider->GetComponent<Shelter>();
                selectPos = screen;
            }
        }
    }
    // Stands outside the isReady test, so it also runs before start-up is finished; the close
    // methods allow for panels that have not registered yet.
    if (GameManager::instance().IsCameraScroll()) CloseAllPanelsV2();
}

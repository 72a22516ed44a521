#pragma once
// The single owner of the built rooms. It rebuilds the saved rooms when the main scene starts,
// builds a new room when the room shop sells one, keeps the rooms in build order (top of the
// tower first), counts them per room definition, answers queries by room kind, hands the rooms to
// saving, forwards the room creator's terrain-obstacle actions to the tower and closes the room
// panels when the camera scrolls. The rooms do their own building, upgrading and production.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Ref.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/ItemEnums.h"
#include "game/frame/data/ShelterData.h"
#include "game/player/AnimationsLadderPoints.h"
#include "game/shelter/SavedJobRows.h"
#include "game/shelter/SheltersTowerController.h"
#include "game/shelter/SheltersWalkingPathsController.h"

class ElevatorController;
class ICraftingShelter;
class Shelter;
class ShelterSelect_UI;
class ShelterUpgrade_UI;
class SheltersShopController;
class SheltersTower_UI;
struct TerrainObstacleData;

class SheltersManager : public Singleton<SheltersManager> {
public:
    std::vector<engine::Ref<Shelter>> shelters;  // build order: index 0 is the top room
    // Room definition Id -> placed rooms, in the order the definitions were entered.
    std::vector<std::pair<std::string, int>> sheltersCounts;
    int sheltersCount = 0;
    SheltersWalkingPathsController sheltersWalkingPathsController;
    engine::Ref<SheltersTowerController> sheltersTowerController;
    engine::Ref<ElevatorController> elevatorController;
    engine::Ref<SheltersTower_UI> sheltersTower_UI;
    engine::Ref<SheltersShopController> sheltersShopController;
    engine::Ref<ShelterSelect_UI> shelterSelect_UI;
    engine::Ref<ShelterUpgrade_UI> shelterUpgrade_UI;
    engine::Ref<Shelter> selectedShelter;
    engine::Vector2 selectPos{999, 999};
    engine::Ref<Shelter> lastBuildShelter;
    engine::Ref<AnimationsLadderPoints> ladderPoints;
    bool isReady = false;
    int additionalRoomSpace = 0;
    int buildSheltersCount = 0;
    int _startedBuildSheltersCount = 0;
    std::vector<ICraftingShelter*> craftingShelters;

    // --- start-up and registration ------------------------------------------------------------
    void InitShelterManager();
    void OnMainSceneRun();
    void ActionAfterInitalizeGameManager();
    void RegisterShelterTowerUI(SheltersTower_UI* ui);
    void RegisterShelterTowerController(SheltersTowerController* tower);
    void RegisterShelterShopController(SheltersShopController* shop);
    void RegisterShelterSellectUi(ShelterSelect_UI* popup);
    void RegisterShelterUpgradeUI(ShelterUpgrade_UI* panel);
    void RegisterElevatorController(ElevatorController* elevator);

    // --- building -----------------------------------------------------------------------------
    // A new room from the save row `uniqueId`; nullptr (and an error line) when the definition's
    // room template cannot be built.
    Shelter* BuildShelter(const ShelterData* shelterData, const std::string& uniqueId, int lvl);
    Shelter* PreapareShelterObject(const ShelterData* shelterData, const std::string& uniqueId, int lvl);
    // One room per saved row, in row order. A row whose definition no longer exists is left in
    // the save (with an error line) and builds nothing.
    void BuildSavedShelters();
    // Removes the deepest room `shelter`; a room not in the tower changes nothing.
    void DestroyShelter(Shelter* shelter, const std::string& uniqId);

    // --- counts and queries -------------------------------------------------------------------
    void AddShelterToCount(const std::string& id);
    void DeleteShelterToCount(const std::string& id);
    int GetShelterCount(const std::string& shelterID) const;
    int GetBuildSheltersCount() const { return buildSheltersCount; }
    int GetTotalSheltersCountForTutorial() const { return _startedBuildSheltersCount; }
    void IncrementBuildShelterCount() { ++buildSheltersCount; }
    // The highest level among the rooms of that definition; -1 when there is none.
    int GetActualMaxLvlForShelter(const std::string& shelterID) const;
    Shelter* GetShelter(ShelterType type) const;
    bool IsShelterTypeBuilt(ShelterType type) const;
    float BedroomSleepTime() const;
    void ShelterAction(ShelterType type);
    // The deepest room that is built and not upgrading; nothing is drawn at random.
    Shelter* GetRandomShelter() const;
    void RefreshSheltersTimers();
    void AddCraftingShelter(ICraftingShelter* room) { craftingShelters.push_back(room); }

    // --- saving -------------------------------------------------------------------------------
    // Step 7 of the game manager's save: the six job stores emptied, then every room writes its rows.
    void SaveSheltersData();

    // --- panels and display -------------------------------------------------------------------
    void CloseAllPanels();
    void CloseAllPanelsV2();
    void CloseUpgradeShelter();
    void CloseShelterSelect();
    void OpenUpgradeShelter(Shelter* shelter);
    void OpenShop();
    void CloseShop();
    void InitShelterShop();
    // The storage screen's build button: the room shop on the storage room of that section, under
    // the same room limit as the room creator's build button.
    void OpenShopOnStorage(StorageType type);
    void SetDisplayShelterCreatorUI(bool removePanel, const TerrainObstacleData* data, bool hide);
    void ActivDisplay(bool value);
    void RefreshCraftingSheltersDisplay();
    void SelectShelter(Shelter* shelter);

    // --- the room creator and terrain obstacles -----------------------------------------------
    void PreapareShelterCreator();
    void SetEndMap();
    void GenerateNextTerrainObstacles();
    // True when an obstacle stood at the creator and was removed.
    bool RemoveTerrainObstacleOnCreatorPos();
    engine::SpritePtr GetTerrainObstacleSpriteOnCreatorPos() const;
    void EnableRendererObstacleOnCreatorPos(bool value);

    // The build button's rule: the shop when there is room space, else the overloaded-generator
    // message while generators could still add space. True when the shop opened.
    bool TryOpenShopForBuilding();

    void Update() override;

private:
    engine::Routine WaitForRegistrationsAndStart();
    void StartShelter();
    static void PlaySound(const AudioData* sound);

    engine::RoutineHandle startRoutine_;
    // The job rows of saved rooms that could not be built, written back at every save.
    std::vector<SavedJobRows> unbuiltRoomsRows_;
};

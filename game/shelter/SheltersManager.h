#pragma once
// The room manager: the built rooms and queries by room kind.
//
// Built so far: the start-up (main-scene action and `isReady`), the room count table, the tower's
// registration and the operations the game manager's load, save and focus handling call. Still to
// come with the shelter issue: the rooms themselves (rebuilding the saved rooms, building, upgrading,
// destroying), the room shop, the elevator and walking paths, and the waits of the main-scene action
// for the panels and scene parts. Until rooms exist, SaveSheltersData leaves the room stores as they
// were loaded, so that a save written by this build keeps every room's jobs.
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/ItemEnums.h"
#include "game/shelter/SheltersTowerController.h"

class SheltersManager : public Singleton<SheltersManager> {
public:
    bool isReady = false;
    // Room definition Id -> number of placed rooms; every definition is entered with 0 at start-up.
    std::vector<std::pair<std::string, int>> sheltersCounts;
    int sheltersCount = 0;
    int additionalRoomSpace = 0;
    engine::Ref<SheltersTowerController> sheltersTowerController;

    void InitShelterManager();
    // Step 7 of the game manager's save.
    void SaveSheltersData();
    void RefreshSheltersTimers();
    void ActionAfterInitalizeGameManager();
    void RefreshCraftingSheltersDisplay();
    // Opens the room shop on the storage room kind for the section; the room shop comes with the
    // shelter issue.
    void OpenShopOnStorage(StorageType type) { (void)type; }

private:
    void OnMainSceneRun();
};

#include "game/shelter/SheltersManager.h"

#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"

void SheltersManager::InitShelterManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
}

void SheltersManager::OnMainSceneRun() {
    sheltersCounts.clear();
    for (const ShelterData* shelter : GameDataManager::instance().GetAllShelters())
        if (shelter) sheltersCounts.emplace_back(shelter->Id, 0);
    isReady = true;
}

void SheltersManager::SaveSheltersData() {}
void SheltersManager::RefreshSheltersTimers() {}
void SheltersManager::ActionAfterInitalizeGameManager() {}
void SheltersManager::RefreshCraftingSheltersDisplay() {}

#include "game/shelter/SheltersTowerController.h"

#include "game/shelter/SheltersManager.h"

void SheltersTowerController::Awake() { SheltersManager::instance().sheltersTowerController = this; }

void SheltersTowerController::DisplayHouseModelAfterComic() {
    if (houseModelAfterComic) houseModelAfterComic->SetActive(true);
    if (houseModelBeforeComic) houseModelBeforeComic->SetActive(false);
}

void SheltersTowerController::DisplayHouseModelBeforeComic() {
    if (houseModelBeforeComic) houseModelBeforeComic->SetActive(true);
    if (houseModelAfterComic) houseModelAfterComic->SetActive(false);
}

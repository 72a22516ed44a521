#include "game/shelter/ElevatorController.h"

#include "engine/runtime/GameObject.h"
#include "game/shelter/SheltersManager.h"

void ElevatorController::Awake() { SheltersManager::instance().RegisterElevatorController(this); }

void ElevatorController::SetActivElevator(bool value) {
    if (elevatorRepresentation) elevatorRepresentation->gameObject()->SetActive(value);
}

#include "game/shelter/RoomMechnicsManager.h"

#include "game/frame/GameManager.h"

void RoomMechnicsManager::InitRoomMechnicsManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] { isReady = true; });
}

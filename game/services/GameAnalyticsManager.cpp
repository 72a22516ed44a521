#include "game/services/GameAnalyticsManager.h"

#include "engine/sdk/Analytics.h"

void GameAnalyticsManager::InitializeSdk() { engine::Analytics::Initialize(); }

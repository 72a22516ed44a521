#pragma once
// Rocks in the ground below the tower, and the depths at which they lie.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"

struct TerrainObstacleData : BaseScriptableObject {
    std::string obstacleName;
    int destroyMoneyCost = 0;
    int destroyGemsConst = 0;
    std::string prefab;  // its template
};

struct TerrainObstacleSettingRow {
    int spawnHeight = 0;  // the tower depth at which it lies
    const TerrainObstacleData* terrainObstacle = nullptr;
};

struct TerrainObstacleSettings : BaseScriptableObject {
    std::vector<TerrainObstacleSettingRow> settings;
};

#pragma once
// Lays the shelter out as a stack of rooms dug downward from the surface house: each new room one
// step below the previous one, the room creator (the empty build position) below the deepest room,
// the ground piece and the camera limits moving with the stack, the end-of-map piece at the room
// limit, and the terrain obstacles that block build positions until they are cleared. One step is
// `elementHeight + space`, downward.
//
// An obstacle's depth is the position it lies at, counted from the top room (1): it lies at the
// height of that position whatever the number of rooms, so that it stays where it was when rooms
// are removed or the game is reloaded before a room is built in a cleared position.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/frame/data/TerrainObstacleData.h"
#include "game/shelter/TerrainObstacle.h"

class ShelterCreator_UI;

class SheltersTowerController : public engine::Component {
public:
    std::string shelterCreatorPrefab;  // template of the creator with its overlay
    engine::Ref<engine::Transform> roomsContainer;
    engine::Ref<engine::Transform> terrainObstacleContainer;
    engine::Ref<engine::Transform> groundTile;
    engine::Ref<engine::Transform> groundEndTile;
    int space = 0;
    float elementHeight = 7;
    float currentElementPos = 3.5f;  // height of the next build position
    float startElementPos = 3.5f;
    engine::Ref<engine::GameObject> houseModelBeforeComic;
    engine::Ref<engine::GameObject> houseModelAfterComic;
    int powerGeneratorMaxCapacity = -1;  // -1: not yet computed
    engine::Ref<engine::Transform> shelterCreatorTransform;
    engine::Ref<ShelterCreator_UI> shelterCreatorUI;
    std::vector<const TerrainObstacleData*> terrainObstacleDatas;
    std::map<std::string, engine::Ref<TerrainObstacle>> towerTerrainObstacles;
    int clearTerrainDeep = 0;
    std::map<int, const TerrainObstacleData*> obstaclesOnMap;

    // Registers with the room manager and takes the obstacle definitions and depths.
    void Awake() override;

    void Activ();
    void Deactiv();
    void DisplayHouseModelAfterComic();
    void DisplayHouseModelBeforeComic();

    engine::Vector2 PreapareShelterCreator();
    // The room from its template at the build position, then the build position one step down;
    // nullptr when the template cannot be built.
    engine::GameObject* PreapareShelterObject(const std::string& roomTemplate);
    void MoveElementsDownPos();
    void MoveElementsUpPos();
    engine::Vector2 RepositionShelterCreator();
    void CalculateCameraScrollEdges();
    void CalculateCameraPos();
    void CalculateCameraPosOneBack();
    void ShiftBackOnePos();
    int GetActualShelterDeep() const;
    bool HaveSpaceToBuild() const;
    bool IsMaxCapacityByPowerGeneratorReach();
    int GetMaxCapacityForPowerGenerator();
    static std::string GetKeyForPos(float x, float y);
    void RefreshShelterCreatorForTerrainObstacle();

    // --- terrain obstacles --------------------------------------------------------------------
    bool IsObstacleOnTheRoad() const;
    void SpawnTerrainObstacle();
    void PreapareTerrainObstacle(engine::Vector2 pos, const TerrainObstacleData* data, int deep);
    void PreapareTerrainObstacleRandom(engine::Vector2 pos);
    // True when an obstacle stood at the creator and was removed.
    bool RemoveTerrainObstacleOnCreatorPos();
    engine::SpritePtr GetTerrainObstacleSpriteOnCreatorPos() const;
    void EnableRendererObstacleOnCreatorPos(bool value);
    // The height of the build position at `deep` (the top room's position is 1).
    float HeightOfDeep(int deep) const;
    void InitEndMapPosRepresentation();

private:
    float Step() const { return elementHeight + static_cast<float>(space); }
    TerrainObstacle* ObstacleOnCreatorPos() const;
    float CameraHalfHeight() const;
};

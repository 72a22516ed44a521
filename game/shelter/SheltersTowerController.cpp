/*
 * Keeps one build height, currentElementPos, which places new rooms, the creator and the camera
 * and also decides which obstacle blocks building. Adding a room lowers that height by one step
 * and ShiftBackOnePos raises it again; neither moves the creator, so RepositionShelterCreator has
 * to follow. Obstacles are stored under their printed position, and the creator is blocked while
 * the key for its height is in that map. The deepest depth reached lives in the player data and
 * sets where SpawnTerrainObstacle starts looking.
 */
#include "game/shelter/SheltersTowerController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ShelterCreator_UI.h"
#include "game/shelter/SheltersManager.h"

namespace {

// Without settings the base limit is 0, which leaves only the additional room space to build in.
int TotalRoomsCount() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->totalRoomsCount : 0;
}

// Returns a reference, so callers change the player data in place. The code here only raises the
// value; moving the stack back up does not lower it.
int& MaxShelterDeep() { return UserPreferences::instance().playerData.maxShelterDeep; }

}  // namespace

void SheltersTowerController::Awake() {
    SheltersManager::instance().RegisterShelterTowerController(this);
    const GameDataManager& data = GameDataManager::instance();
    terrainObstacleDatas = data.GetAllTerrainObstaclesData();
    // Unusable depths leave the map empty, so start-up goes on and SpawnTerrainObstacle finds
    // nothing to place.
    try {
        obstaclesOnMap = data.GetTerrainObstaclesHeightDict();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The terrain obstacle depths are unusable; no obstacle is placed: ") + e.what());
        obstaclesOnMap.clear();
    }
    // Must be taken before a room lowers currentElementPos, because HeightOfDeep measures every
    // depth from this height.
    startElementPos = currentElementPos;
}

void SheltersTowerController::Activ() { gameObject()->SetActive(true); }
void SheltersTowerController::Deactiv() { gameObject()->SetActive(false); }

void SheltersTowerController::DisplayHouseModelAfterComic() {
    if (houseModelAfterComic) houseModelAfterComic->SetActive(true);
    if (houseModelBeforeComic) houseModelBeforeComic->SetActive(false);
}

void SheltersTowerController::DisplayHouseModelBeforeComic() {
    if (houseModelBeforeComic) houseModelBeforeComic->SetActive(true);
    if (houseModelAfterComic) houseModelAfterComic->SetActive(false);
}

// --- the stack ----------------------------------------------------------------------------------

engine::Vector2 SheltersTowerController::PreapareShelterCreator() {
    engine::GameObject* creator =
        engine::Templates::Instantiate(shelterCreatorPrefab, roomsContainer.get(), engine::Vector3{0, currentElementPos, 0});
    // A bare object stands in when the template fails, so there is still a transform to move and
    // show.
    if (!creator) creator = engine::GameObject::Create("ShelterCreator", roomsContainer.get());
    creator->transform()->setLocalPosition({0, currentElementPos, 0});
    CalculateCameraScrollEdges();
    CalculateCameraPos();
    // Stored before the refresh below, which shows or hides the creator through this reference.
    shelterCreatorTransform = creator->transform();
    shelterCreatorUI = creator->GetComponentInChildren<ShelterCreator_UI>(true);
    RefreshShelterCreatorForTerrainObstacle();
    const engine::Vector3 p = creator->transform()->position();
    return {p.x, p.y};
}

engine::GameObject* SheltersTowerController::PreapareShelterObject(const std::string& roomTemplate) {
    engine::GameObject* room =
        engine::Templates::Instantiate(roomTemplate, roomsContainer.get(), engine::Vector3{0, currentElementPos, 0});
    if (!room) return nullptr;
    room->transform()->setLocalPosition({0, currentElementPos, 0});
    // Runs after the room is parented, so the new room is included in the count.
    MaxShelterDeep() = std::max(MaxShelterDeep(), GetActualShelterDeep());
    // The camera is set before the step down, so it centres on the new room and not on the empty
    // position under it. With a start of 3.5 and a step of 7, the first room lies at 3.5 and the
    // next build position is -3.5.
    CalculateCameraScrollEdges();
    CalculateCameraPos();
    MoveElementsDownPos();
    return room;
}

// The ground piece moves by the same step, which keeps its distance to the build position. The
// camera is not touched here; callers update it where they need to.
void SheltersTowerController::MoveElementsDownPos() {
    currentElementPos -= Step();
    if (groundTile) groundTile->setPosition(groundTile->position() + engine::Vector3{0, -Step(), 0});
}

void SheltersTowerController::MoveElementsUpPos() {
    currentElementPos += Step();
    if (groundTile) groundTile->setPosition(groundTile->position() + engine::Vector3{0, Step(), 0});
}

// The refresh comes after the move because the obstacle overlay depends on the new height. The
// result is the creator's world position, or the bare build height when there is no creator.
engine::Vector2 SheltersTowerController::RepositionShelterCreator() {
    engine::Transform* creator = shelterCreatorTransform.get();
    if (!creator) return {0, currentElementPos};
    creator->setLocalPosition({0, currentElementPos, 0});
    RefreshShelterCreatorForTerrainObstacle();
    const engine::Vector3 p = creator->position();
    return {p.x, p.y};
}

float SheltersTowerController::CameraHalfHeight() const {
    const engine::Camera* camera = GameManager::instance().GetGameCamera();
    return camera ? camera->orthographicSize : 0;
}

// The margin is half the view plus one unit. With a half height of 9 and a build position of
// -10.5, the edges are 10 and -20.5.
void SheltersTowerController::CalculateCameraScrollEdges() {
    const float s = CameraHalfHeight() + 1;
    GameManager::instance().SetGameCameraEdges(s, currentElementPos - s);
}

void SheltersTowerController::CalculateCameraPos() { GameManager::instance().SetCameraPosY(currentElementPos); }

// Aims one step above the build position, which is where the deepest room lies once the stack has
// moved down.
void SheltersTowerController::CalculateCameraPosOneBack() {
    GameManager::instance().SetCameraPosY(currentElementPos + Step());
}

// The height has to change first, since both camera calls read it.
void SheltersTowerController::ShiftBackOnePos() {
    MoveElementsUpPos();
    CalculateCameraScrollEdges();
    CalculateCameraPos();
}

// Counts all children of roomsContainer. The creator is parented there too, so three rooms and the
// creator give 4.
int SheltersTowerController::GetActualShelterDeep() const { return roomsContainer ? roomsContainer->childCount() : 0; }

bool SheltersTowerController::HaveSpaceToBuild() const {
    const SheltersManager& manager = SheltersManager::instance();
    return manager.sheltersCount < TotalRoomsCount() + manager.additionalRoomSpace;
}

// Compares with the limit that all generators at full upgrade would give, while HaveSpaceToBuild
// uses the space gained so far.
bool SheltersTowerController::IsMaxCapacityByPowerGeneratorReach() {
    return SheltersManager::instance().sheltersCount >= GetMaxCapacityForPowerGenerator() + TotalRoomsCount();
}

int SheltersTowerController::GetMaxCapacityForPowerGenerator() {
    if (powerGeneratorMaxCapacity >= 0) return powerGeneratorMaxCapacity;
    // Set before the lookup so that a missing generator definition is logged once; later calls
    // return the cached 0.
    powerGeneratorMaxCapacity = 0;
    const auto* generator =
        dynamic_cast<const PowerGenerationShelterData*>(GameDataManager::instance().GetShelterData(ShelterType::PowerGenerator));
    if (!generator) {
        engine::Debug::LogError("No power generator room is defined; the room limit cannot grow");
        return powerGeneratorMaxCapacity;
    }
    // Sums the space added by all upgrade rows, then multiplies by the number of generators
    // allowed. Rows adding 1, 2 and 3 with a totalCount of 2 give 12.
    const int rows = generator->upgradesSettings.SumAllRows<int>([](const PowerGeneratorUpgradeRow& r) { return r.addSpaceCount; });
    powerGeneratorMaxCapacity = rows * generator->totalCount;
    return powerGeneratorMaxCapacity;
}

// Adding zero turns a negative zero into a positive one, which would otherwise print with a minus
// sign and miss its key.
std::string SheltersTowerController::GetKeyForPos(float x, float y) {
    // Two decimals, as positions are printed: heights made by the same step arithmetic print alike.
    return fmt::format("({:.2f}, {:.2f})", x + 0.0f, y + 0.0f);
}

// There are three cases. With a base limit of 10, 2 additional spaces and a generator maximum of
// 6, fewer than 12 rooms show the creator, with or without an obstacle, and 16 or more hide it.
// From 12 to 15 nothing is changed, because more generator space can still be gained.
void SheltersTowerController::RefreshShelterCreatorForTerrainObstacle() {
    SheltersManager& manager = SheltersManager::instance();
    engine::Transform* creator = shelterCreatorTransform.get();
    if (HaveSpaceToBuild()) {
        if (creator) creator->gameObject()->SetActive(true);
        const TerrainObstacle* obstacle = ObstacleOnCreatorPos();
        manager.SetDisplayShelterCreatorUI(obstacle != nullptr, obstacle ? obstacle->data : nullptr, false);
    } else if (IsMaxCapacityByPowerGeneratorReach()) {
        if (creator) creator->gameObject()->SetActive(false);
        manager.SetDisplayShelterCreatorUI(false, nullptr, true);
    }
}

// --- terrain obstacles --------------------------------------------------------------------------

TerrainObstacle* SheltersTowerController::ObstacleOnCreatorPos() const {
    // The x is 0 because SpawnTerrainObstacle places its obstacles at x 0; the key has to match in
    // both parts.
    const auto it = towerTerrainObstacles.find(GetKeyForPos(0, currentElementPos));
    return it != towerTerrainObstacles.end() ? it->second.get() : nullptr;
}

bool SheltersTowerController::IsObstacleOnTheRoad() const { return ObstacleOnCreatorPos() != nullptr; }

// Depth 1 is the start height; with a start of 3.5 and a step of 7, depth 3 gives 3.5 - 14 =
// -10.5. This has to agree with the height reached by stepping down room by room, or the obstacle
// would not be found at the creator.
float SheltersTowerController::HeightOfDeep(int deep) const {
    return startElementPos - static_cast<float>(deep - 1) * Step();
}

// Looks at four depths from the deepest one reached, skipping those up to clearTerrainDeep and
// those past the room limit. With a deepest depth of 5, clearTerrainDeep at 5 and a limit of 7,
// only 6 and 7 are considered. Depths are visited in rising order because each placed obstacle
// raises clearTerrainDeep.
void SheltersTowerController::SpawnTerrainObstacle() {
    const int d0 = MaxShelterDeep();
    const int limit = TotalRoomsCount() + SheltersManager::instance().additionalRoomSpace;
    for (int i = 0; i < 4; ++i) {
        const int key = d0 + i;
        const auto entry = obstaclesOnMap.find(key);
        if (key > clearTerrainDeep && key <= limit && entry != obstaclesOnMap.end())
            PreapareTerrainObstacle({0, HeightOfDeep(key)}, entry->second, key);
    }
    RefreshShelterCreatorForTerrainObstacle();
}

// A position that already holds an entry keeps it, so repeated spawning does not stack obstacles.
void SheltersTowerController::PreapareTerrainObstacle(engine::Vector2 pos, const TerrainObstacleData* data, int deep) {
    const std::string key = GetKeyForPos(pos.x, pos.y);
    if (!data || towerTerrainObstacles.count(key)) return;
    engine::Debug::Log(fmt::format("TEST: Preparing PreapareTerrainObstacle deep: {0}, pos: {1}", deep, key));
    engine::GameObject* object =
        engine::Templates::Instantiate(data->prefab, terrainObstacleContainer.get(), engine::Vector3{pos.x, pos.y, 0});
    if (!object) return;
    object->transform()->setPosition({pos.x, pos.y, 0});
    auto* obstacle = object->GetOrAddComponent<TerrainObstacle>();
    obstacle->data = data;
    if (!obstacle->spriteRenderer) obstacle->spriteRenderer = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    towerTerrainObstacles[key] = obstacle;
    // Moves only after the obstacle exists, so a failed template does not mark its own depth as
    // done.
    clearTerrainDeep = deep;
}

void SheltersTowerController::PreapareTerrainObstacleRandom(engine::Vector2 pos) {
    if (terrainObstacleDatas.empty()) return;
    const TerrainObstacleData* data =
        terrainObstacleDatas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(terrainObstacleDatas.size())))];
    engine::GameObject* object =
        engine::Templates::Instantiate(data->prefab, terrainObstacleContainer.get(), engine::Vector3{pos.x, pos.y, 0});
    if (!object) return;
    auto* obstacle = object->GetOrAddComponent<TerrainObstacle>();
    obstacle->data = data;
    towerTerrainObstacles[GetKeyForPos(pos.x, pos.y)] = obstacle;
    // No depth is passed in, so the mark is taken from the number of obstacle objects.
    clearTerrainDeep = terrainObstacleContainer ? terrainObstacleContainer->childCount() : 0;
}

// Erasing the map entry is what frees the position. The creator's overlay is not refreshed here,
// so the caller has to do that. The iterator is used to destroy the object before the erase makes
// it invalid.
bool SheltersTowerController::RemoveTerrainObstacleOnCreatorPos() {
    const auto it = towerTerrainObstacles.find(GetKeyForPos(0, currentElementPos));
    if (it == towerTerrainObstacles.end()) return false;
    MaxShelterDeep() += 1;
    if (TerrainObstacle* obstacle = it->second.get()) engine::Object::Destroy(obstacle->gameObject());
    towerTerrainObstacles.erase(it);
    return true;
}

engine::SpritePtr SheltersTowerController::GetTerrainObstacleSpriteOnCreatorPos() const {
    const TerrainObstacle* obstacle = ObstacleOnCreatorPos();
    return obstacle && obstacle->spriteRenderer ? obstacle->spriteRenderer->sprite : nullptr;
}

// Affects drawing only: the entry stays in the map, so a hidden obstacle still blocks the
// position.
void SheltersTowerController::EnableRendererObstacleOnCreatorPos(bool value) {
    const TerrainObstacle* obstacle = ObstacleOnCreatorPos();
    if (obstacle && obstacle->spriteRenderer) obstacle->spriteRenderer->setEnabled(value);
}

// Puts the end piece one room height below the last allowed room. With a height of 7 and a limit
// of 10, y is 3.5 - 70 = -66.5. It depends on the current additional space, so it has to run again
// when that changes.
void SheltersTowerController::InitEndMapPosRepresentation() {
    if (!groundEndTile) return;
    const int limit = TotalRoomsCount() + SheltersManager::instance().additionalRoomSpace;
    const engine::Vector3 p = groundEndTile->position();
    groundEndTile->setPosition({p.x, elementHeight * 0.5f + elementHeight * -static_cast<float>(limit), p.z});
}

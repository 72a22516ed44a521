#pragma once
// The overlay layer over the tower: the room creator's overlay and one overlay per room, each kept
// over its point in the world as the camera scrolls. Entry 0 is the creator's overlay, then one
// entry per room in build order.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/shelter/RectWorldPosPair.h"

class Shelter;
class ShelterCreator_UI;
struct TerrainObstacleData;

class SheltersTower_UI : public engine::Component {
public:
    std::string shelterCreatorUiPrefab;  // templates
    std::string shelterObjectUiPrefab;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Vector2 uiOffset;
    std::vector<RectWorldPosPair> uiCreatedElements;
    engine::Ref<engine::RectTransform> shelterCreatorRect;
    engine::Ref<ShelterCreator_UI> currentShelterCreator_UI;

    void Awake() override;
    void OnEnable() override;
    // Every overlay over its point, after all the frame's moves.
    void LateUpdate() override;

    void Activ();
    void Deactiv();
    void CreateNewShelterCreatorUI(engine::Vector2 worldPos);
    void RepositionShelterCreatorUI(engine::Vector2 worldPos);
    void DisplayRemoveObstacleUI(const TerrainObstacleData* data);
    void DisplayBuildUI();
    void HideBuildPanel(bool value);
    void CreateNewShelterObjectUI(engine::Vector2 worldPos, Shelter* room);
    // The deepest room's overlay; the creator's overlay always stays.
    void RemoveLastShelterObjectUI();

private:
    void Place(const RectWorldPosPair& pair);
};

/*
 * Keeps a list of overlays, each a screen rectangle paired with a world point, and places them all
 * again in every LateUpdate. Creating an overlay instantiates a template under this layer, places
 * it and appends its pair to uiCreatedElements; moving the creator's overlay only rewrites its
 * stored point, which the next LateUpdate applies. The list is used by position, so the creator's
 * overlay has to be made before the first room's. The panel calls go to the creator's component
 * and do nothing while there is none.
 */
#include "game/shelter/SheltersTower_UI.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/data/TerrainObstacleData.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterCreator_UI.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/SheltersManager.h"

void SheltersTower_UI::Awake() { SheltersManager::instance().RegisterShelterTowerUI(this); }

void SheltersTower_UI::OnEnable() {
    // OnEnable can run many times; the rectangle is looked up until it is found and then kept.
    if (canvasRectTransform) return;
    canvasRectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SheltersTower_UI::Place(const RectWorldPosPair& pair) {
    // Half the layer's size: the layer may be resized after it was first enabled (the screen).
    if (const engine::RectTransform* holder = canvasRectTransform.get()) {
        const engine::Rect r = holder->rect();
        // A layer of 800 by 600 gives an offset of (400, 300). Without a rectangle the previous
        // offset stays in use.
        uiOffset = {r.width * 0.5f, r.height * 0.5f};
    }
    pair.RecalcWorldToScreen(uiOffset, canvasRectTransform.get());
}

void SheltersTower_UI::LateUpdate() {
    for (const RectWorldPosPair& pair : uiCreatedElements) Place(pair);
}

void SheltersTower_UI::Activ() { gameObject()->SetActive(true); }
void SheltersTower_UI::Deactiv() { gameObject()->SetActive(false); }

void SheltersTower_UI::CreateNewShelterCreatorUI(engine::Vector2 worldPos) {
    engine::GameObject* object = engine::Templates::Instantiate(shelterCreatorUiPrefab, transform());
    if (!object) return;
    currentShelterCreator_UI = object->GetComponent<ShelterCreator_UI>();
    RectWorldPosPair pair{dynamic_cast<engine::RectTransform*>(object->transform()), worldPos};
    // Placed at once, so the new overlay does not wait for the next LateUpdate to reach its point.
    Place(pair);
    uiCreatedElements.push_back(pair);
    shelterCreatorRect = pair.rect;
}

void SheltersTower_UI::RepositionShelterCreatorUI(engine::Vector2 worldPos) {
    // The front entry is the creator's; with an empty list there is nothing to move.
    if (!uiCreatedElements.empty()) uiCreatedElements.front().pos = worldPos;
}

void SheltersTower_UI::DisplayRemoveObstacleUI(const TerrainObstacleData* data) {
    ShelterCreator_UI* creator = currentShelterCreator_UI.get();
    if (!creator) return;
    creator->OpenRemoveObstaclePanel();
    // The panel opens even without data; the price is then left as it was.
    if (data) creator->InitPrice(data->destroyMoneyCost, data->destroyGemsConst);
}

void SheltersTower_UI::DisplayBuildUI() {
    if (ShelterCreator_UI* creator = currentShelterCreator_UI.get()) creator->OpenBuildPanel();
}

void SheltersTower_UI::HideBuildPanel(bool value) {
    ShelterCreator_UI* creator = currentShelterCreator_UI.get();
    if (!creator) return;
    if (value) creator->Hide();
    else creator->Unhide();
}

void SheltersTower_UI::CreateNewShelterObjectUI(engine::Vector2 worldPos, Shelter* room) {
    engine::GameObject* object = engine::Templates::Instantiate(shelterObjectUiPrefab, transform());
    if (!object) return;
    // The size is read before the new entry is added: with only the creator in the list, the first
    // room's overlay is named RoomOverlay1.
    object->setName("RoomOverlay" + std::to_string(uiCreatedElements.size()));
    if (auto* overlay = object->GetComponent<ShelterObject_UI>()) {
        overlay->SetMyShelter(room);
        overlay->SetTitle(room ? room->shelterName : std::string());
    }
    RectWorldPosPair pair{dynamic_cast<engine::RectTransform*>(object->transform()), worldPos};
    Place(pair);
    uiCreatedElements.push_back(pair);
}

void SheltersTower_UI::RemoveLastShelterObjectUI() {
    // A list of one holds only the creator's entry, which must survive; from three entries the
    // last goes and two remain.
    if (uiCreatedElements.size() < 2) return;
    // The entry is dropped even if its rectangle is already gone, so the list keeps one entry per
    // room.
    if (engine::RectTransform* rect = uiCreatedElements.back().rect.get()) engine::Object::Destroy(rect->gameObject());
    uiCreatedElements.pop_back();
}

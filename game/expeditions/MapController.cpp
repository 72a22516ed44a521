/*
 * Fronts the map panel and the travel panel, passing calls on to whichever of them is set and
 * doing nothing for one that is not. Start closes the map, gathers the location buttons and map
 * parts from its containers and only then registers with the expeditions manager. A later refresh
 * walks those two lists: first the buttons, counting the unlocked ones for analytics, then the
 * parts.
 */
#include "game/expeditions/MapController.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/LocationTravel_UI.h"
#include "game/expeditions/MapPart_UI.h"
#include "game/expeditions/Map_UI.h"
#include "game/frame/GameManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

// Walks the tree depth first, so a parent comes before its children in the list. With activeOnly
// an inactive child is passed over together with everything below it.
template <class T>
void Collect(engine::Transform* parent, bool activeOnly, std::vector<engine::Ref<T>>& into) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        // Looks at the child's own flag, not at its ancestors, so a panel hidden just before still
        // yields its buttons.
        if (activeOnly && !child->gameObject()->activeSelf()) continue;
        if (T* found = child->gameObject()->GetComponent<T>()) into.push_back(found);
        Collect(child, activeOnly, into);
    }
}

}  // namespace

void MapController::Start() {
    if (map_UI) {
        map_UI->ClosePanel();
        if (map_UI->locationsParent) Collect(map_UI->locationsParent.get(), true, locationElements);
        if (map_UI->mapPartParent) Collect(map_UI->mapPartParent.get(), false, mapParts);
    }
    ExpeditionsManager::instance().RegisterMapController(this);
}

void MapController::OpenPanel() {
    if (map_UI) map_UI->OpenPanel();
}

void MapController::ClosePanel() {
    if (map_UI) map_UI->ClosePanel();
}

engine::RectTransform* MapController::GetLocationRectOn(int index) const {
    return map_UI ? map_UI->GetLocationRectOnPos(index) : nullptr;
}

void MapController::UpdateDisplayStats(float energy, float maximumEnergy, float health, float maximumHealth, float food) {
    LocationTravel_UI* travel = locationTravel_Ui.get();
    if (!travel) return;
    // A maximum of zero gives an empty bar instead of a division by zero; 30 health of 120 gives
    // 0.25. Food is passed on undivided.
    travel->SetEHealthBar(maximumHealth > 0 ? health / maximumHealth : 0);
    travel->SetEnergyBar(maximumEnergy > 0 ? energy / maximumEnergy : 0);
    travel->SetHungerBar(food);
}

void MapController::OpenLocationTravel(const LocationSettingsData* location) {
    if (!locationTravel_Ui) return;
    locationTravel_Ui->SetPanel(location);
    locationTravel_Ui->OpenPanel();
    if (ShowTravel.HasListeners()) ShowTravel.Invoke();
}

void MapController::CloseLocationTravel() {
    if (locationTravel_Ui) locationTravel_Ui->ClosePanel();
}

float MapController::PlayerOnPanelAnimSpeed() const {
    return locationTravel_Ui ? locationTravel_Ui->animSpeedPlayerOnPanel : 1.0f;
}

void MapController::LocationPlayerOnPanelAnim(float t) {
    if (locationTravel_Ui) locationTravel_Ui->AnimPlayerMoveOnPanel(t);
}

void MapController::CenterOn(engine::RectTransform* target) {
    if (map_UI) map_UI->CenterOnItem(target);
}

void MapController::RefreshLocations() {
    GameManager::instance().StartCoroutine(RefreshLocationsRoutine(this));
}

engine::Routine MapController::RefreshLocationsRoutine(engine::Ref<MapController> self) {
    co_await engine::EndOfFrame();
    // The map may have been destroyed during the wait, so the reference is tested before anything
    // is read through it.
    if (!self) co_return;
    int unlocked = 0;
    for (const auto& button : self->locationElements)
        if (button && button->Refresh()) ++unlocked;
    GameAnalyticsManager::instance().SendUnlockedLocationsCount(unlocked);
    // Comes after the buttons, so a part whose isActiv is set while they refresh is already drawn
    // unlocked in this pass.
    self->RefresMapParts();
}

void MapController::RefresMapParts() {
    for (const auto& part : mapParts) {
        if (!part) continue;
        if (part->isActiv || part->pernamentActiv) part->UnlockDisplay();
        else part->LockDisplay();
    }
}

/*
 * Shows and hides the map panel, keeps its canvas in the right layer, and scrolls the map to a
 * chosen item. Opening and closing both go through Show, which announces real changes only, so
 * repeated calls raise no extra events. The panel also listens for the player's death from Start
 * to OnDestroy, and closes on respawn or revival. Scrolling works by comparing two centres in the
 * scroll view's own space and turning the distance into a normalized position.
 */
#include "game/expeditions/Map_UI.h"

#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/MapPart_UI.h"
#include "game/expeditions/Pvp_panelInfo.h"
#include "game/frame/AudioManager.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/player/PlayerManager.h"

void Map_UI::Start() {
    PlayerManager::instance().ListenPlayerDeath(this);
    listening_ = true;
}

void Map_UI::Update() {
    if (!myCanvas) return;
    const Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get();
    // Chosen anew on every update, so the map changes layer without being told that the equipment
    // screen opened or closed.
    myCanvas->sortingOrder = screen && screen->IsOpen() ? sortingOrderUnderEquipment : sortingOrder;
}

void Map_UI::OnDestroy() {
    // The player manager may be gone first at shutdown, so its instance is asked for only while
    // one exists, and only if Start did register.
    if (listening_ && PlayerManager::HasInstance()) PlayerManager::instance().UnlistenPlayerDeath(this);
}

void Map_UI::Show(bool value) {
    engine::GameObject* root = panel ? panel.get() : gameObject();
    // Returning here keeps MapPanelOpened from firing when the panel is already in the wanted
    // state.
    if (root->activeSelf() == value) return;
    root->SetActive(value);
    MapPanelOpened.Invoke(value);
}

bool Map_UI::IsOpen() const {
    const engine::GameObject* root = panel ? panel.get() : gameObject();
    // Tests the whole hierarchy, so a panel switched on under a hidden parent counts as closed,
    // whereas Show compares only the panel's own flag.
    return root->activeInHierarchy();
}

void Map_UI::OpenPanel() {
    if (pvpInfoPanel) pvpInfoPanel->Refresh();
    // Only starts a routine that waits for the end of the frame, so the buttons are refreshed
    // after the panel has been shown below.
    if (MapController* map = ExpeditionsManager::instance().mapController.get()) map->RefreshLocations();
    Show(true);
}

void Map_UI::ClosePanel() { Show(false); }

void Map_UI::OnCloseMap() {
    PlayCloseMapAudio();
    ClosePanel();
}

void Map_UI::PlayCloseMapAudio() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->map_close);
}

// Finds the centre of the rectangle rather than its pivot: with pivot x 0 and width 100 the point
// moves 50 to the right. The sum is in the parent's space, hence the parent's transform; without a
// parent it is already a world point.
engine::Vector3 Map_UI::GetWidgetWorldPoint(engine::RectTransform* target) const {
    const engine::Vector2 pivot = target->pivot();
    const engine::Rect r = target->rect();
    const engine::Vector3 local = target->localPosition() +
                                  engine::Vector3{(0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0};
    engine::Transform* parent = target->parent();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector3 Map_UI::GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint) const {
    return target->InverseTransformPoint(worldPoint);
}

// Scrolls so that the target's centre meets the mask's centre. With content 1500 wide in a view
// 500 wide, 1000 is spare; a target 200 right of the centre gives d.x = -200, so the normalized x
// grows by 0.2.
void Map_UI::CenterOnItem(engine::RectTransform* target) {
    if (!target || !scrollRect || !scrollRectTransform || !contentRect || !maskTransform) return;
    const engine::Vector3 a = GetWorldPointInWidget(scrollRectTransform.get(), GetWidgetWorldPoint(target));
    const engine::Vector3 b = GetWorldPointInWidget(scrollRectTransform.get(), GetWidgetWorldPoint(maskTransform.get()));
    engine::Vector3 d = b - a;
    if (!scrollRect->horizontal) d.x = 0;
    if (!scrollRect->vertical) d.y = 0;
    const float spareWidth = contentRect->rect().width - scrollRectTransform->rect().width;
    const float spareHeight = contentRect->rect().height - scrollRectTransform->rect().height;
    // An axis whose content is no larger than its view does not scroll: it stays where it is.
    engine::Vector2 position = scrollRect->normalizedPosition();
    if (spareWidth > 0) position.x -= d.x / spareWidth;
    if (spareHeight > 0) position.y -= d.y / spareHeight;
    // Near an edge the clamp wins: the content stops at its border and the target stays off
    // centre.
    if (scrollRect->movementType != engine::ScrollRect::MovementType::Unrestricted) {
        position.x = std::clamp(position.x, 0.0f, 1.0f);
        position.y = std::clamp(position.y, 0.0f, 1.0f);
    }
    scrollRect->setNormalizedPosition(position);
}

engine::RectTransform* Map_UI::GetLocationRectOnPos(int index) const {
    if (index < 0 || index >= static_cast<int>(locations.size())) return nullptr;
    return locations[static_cast<size_t>(index)].get();
}

int Map_UI::IndexOfLocation(const engine::RectTransform* button) const {
    for (size_t i = 0; i < locations.size(); ++i)
        if (locations[i].get() == button) return static_cast<int>(i);
    return 0;
}

// Empty entries and rectangles without a button are left out, so an index into this result need
// not match one into `locations`.
std::vector<LocationElement_UI*> Map_UI::GetLocationsArray() const {
    std::vector<LocationElement_UI*> result;
    for (const auto& rect : locations)
        if (rect)
            if (auto* button = rect->gameObject()->GetComponent<LocationElement_UI>()) result.push_back(button);
    return result;
}

// Looks at direct children only, in sibling order, and includes inactive ones.
std::vector<MapPart_UI*> Map_UI::GetMapPartsArray() const {
    std::vector<MapPart_UI*> result;
    if (!mapPartParent) return result;
    for (int i = 0; i < mapPartParent->childCount(); ++i)
        if (auto* part = mapPartParent->GetChild(i)->gameObject()->GetComponent<MapPart_UI>()) result.push_back(part);
    return result;
}

void Map_UI::DisplayTopMapBorder(bool value) {
    if (topMapBorder) topMapBorder->gameObject()->SetActive(value);
}

void Map_UI::SetMapPartName(const std::string& name) {
    if (mapPartNameHolder) mapPartNameHolder->text = name;
}

void Map_UI::SetContentHeight(float height) {
    if (!contentRect) return;
    contentRect->setSizeDelta({contentRect->sizeDelta().x, height});
}

#pragma once
// The equipment screen of the shelter: storage pages, backpack, hands, found items, the item
// details panel and drag and drop between them.
//
// Built so far: its registration with the item hub. Still to come with the inventory-screen issue:
// the screen itself and every operation below (they do nothing yet), the details panel, the page
// dots and the drop handling.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/items/SwipeEquipmentSlots.h"

struct ItemData;
struct LocationSettingsData;
class SlotItem;

class Equipment_UI : public engine::Component {
public:
    engine::Ref<SwipeEquipmentSlots> swiper;  // the storage pages

    void Awake() override;

    void OpenEquipment() {}
    void CloseEquipment() {}
    void OpenLocationPanel(const LocationSettingsData* location, bool isCompleted) {
        (void)location;
        (void)isCompleted;
    }
    void CloseLocationPanel() {}
    void DisplayItemDetails(SlotItem* item) { (void)item; }
    void CloseItemDetails() {}
    void StartDrag(const ItemData* item) { (void)item; }
    void StopDrag(SlotItem* item) { (void)item; }
    bool IsDrag() const { return false; }
    void LocationCellsInfo(bool location) { (void)location; }
};

#pragma once
// The distillery's panel, the skill lab.
//
// Built so far: its registration with the room mediator, which waits for it. Still to come with
// the distillery's issue: the panel itself and every operation below, which do nothing yet.
#include <vector>

#include "engine/runtime/Component.h"
#include "game/frame/data/ShelterData.h"
#include "game/shelter/InShelterSlotsData.h"

struct ItemData;
class DistilleryShelter;

class Distillery_UI : public engine::Component {
public:
    void Awake() override;
    void InitDistillerySlots(const ItemData* returnItem, const std::vector<SlotsData>& slots,
                             const InShelterSlotsTable& shelterSlots) {
        (void)returnItem;
        (void)slots;
        (void)shelterSlots;
    }
    void SetSlots(const InShelterSlotsTable& shelterSlots) { (void)shelterSlots; }
    void OpenPanel(DistilleryShelter* room) { (void)room; }
    void AddDistillarySlot(int key, const std::shared_ptr<InShelterSlotsData>& slot, const ItemData* returnItem) {
        (void)key;
        (void)slot;
        (void)returnItem;
    }
    void RefreshDistillerySlotsNeedItems() {}
    void ClosePanel() {}
};

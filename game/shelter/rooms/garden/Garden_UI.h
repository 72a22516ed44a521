#pragma once
// The garden's panel with its beds and the seed choice.
//
// Built so far: its registration with the room mediator. Still to come with the garden's issue:
// the panel itself and every operation below, which do nothing yet.
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/frame/data/ShelterData.h"
#include "game/shelter/InShelterSlotsData.h"

struct ItemData;
class GardenShelter;

class Garden_UI : public engine::Component {
public:
    void Awake() override;
    void OpenPanel(GardenShelter* room) { (void)room; }
    void InitGardenSlots(const ItemData* returnItem, const std::vector<SlotsData>& slots,
                         const InShelterSlotsTable& shelterSlots) {
        (void)returnItem;
        (void)slots;
        (void)shelterSlots;
    }
    void SetSlots(const InShelterSlotsTable& shelterSlots) { (void)shelterSlots; }
    void InitChoosePlantPanel(const std::vector<const ItemData*>& itemsToPlant) { (void)itemsToPlant; }
    void AddGardenSlots(int key, const std::shared_ptr<InShelterSlotsData>& slot) {
        (void)key;
        (void)slot;
    }
    void ClosePanel() {}
};

#pragma once
// The repair workshop's panel.
//
// Built so far: its registration with the room mediator. Still to come with the repair
// workshop's issue: the panel itself and every operation below, which do nothing yet.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/frame/data/ShelterData.h"
#include "game/shelter/InShelterSlotsData.h"

class RepairWorkshopShelter;

class RepairWorkshop_UI : public engine::Component {
public:
    void Awake() override;
    void InitRepairSlots(const std::vector<SlotsData>& slots, const InShelterSlotsTable& shelterSlots) {
        (void)slots;
        (void)shelterSlots;
    }
    void SetRepairSlots(const InShelterSlotsTable& shelterSlots) { (void)shelterSlots; }
    void OpenPanel(RepairWorkshopShelter* room) { (void)room; }
    void AddRepairSlot(int key, const std::shared_ptr<InShelterSlotsData>& slot) {
        (void)key;
        (void)slot;
    }
    void ClosePanel() {}
};

#pragma once
// The crafting panel of the clothing, gunsmith, kitchen and pharmacy rooms.
//
// Built so far: its registration with the room mediator, which waits for it. Still to come with
// the crafting rooms' issue: the panel itself and every operation below, which do nothing yet.
#include <vector>

#include "engine/runtime/Component.h"
#include "game/shelter/InShelterCraftingData.h"

struct ItemData;
class ICraftingShelter;

class ShelterCrafting_UI : public engine::Component {
public:
    void Awake() override;
    void OpenPanel(ICraftingShelter* room) { (void)room; }
    void OpenPanelWithSlots(const std::vector<const ItemData*>& items, ICraftingShelter* room) {
        (void)items;
        (void)room;
    }
    void SetCraftItems(const std::vector<InShelterCraftingData>& jobs) { (void)jobs; }
    void RefreshAllData() {}
    void ClosePanel() {}
};

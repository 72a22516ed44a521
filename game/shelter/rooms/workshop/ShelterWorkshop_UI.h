#pragma once
// The workshop panel: its crafting slots and disassembly slots.
//
// Built so far: its registration with the room mediator. Still to come with the workshop's issue:
// the panel itself and every operation below, which do nothing yet.
#include <vector>

#include "engine/runtime/Component.h"
#include "game/shelter/InShelterCraftingData.h"
#include "game/shelter/InShelterDisassembleData.h"

struct ItemData;
class ICraftingShelter;
class IDisassembleShelter;

class ShelterWorkshop_UI : public engine::Component {
public:
    void Awake() override;
    void OpenPanel(ICraftingShelter* crafting, IDisassembleShelter* disassembling) {
        (void)crafting;
        (void)disassembling;
    }
    void OpenPanelWithSlots(const std::vector<const ItemData*>& items, ICraftingShelter* crafting,
                            IDisassembleShelter* disassembling) {
        (void)items;
        (void)crafting;
        (void)disassembling;
    }
    void SetCraftItems(const std::vector<InShelterCraftingData>& jobs) { (void)jobs; }
    void SetDisassembleItems(const std::vector<InShelterDisassembleData>& candidates,
                             const std::vector<InShelterDisassembleData>& jobs) {
        (void)candidates;
        (void)jobs;
    }
    void RefreshAllData() {}
    void ClosePanel() {}
};

#include "game/expeditions/fight/WinPanel_UI.h"

#include "engine/runtime/GameObject.h"
#include "game/items/SlotItem.h"

void WinPanel_UI::Awake() {}
void WinPanel_UI::DisplayWinInfo(int64_t addExpAmount, const std::vector<ItemCraftingMaterials>& itemsFromDrop) {
    RestartWinPanelController();
    SetItems(itemsFromDrop);
    SetExp(addExpAmount);
    Open();
}
void WinPanel_UI::RestartWinPanelController() {}
void WinPanel_UI::SetItems(const std::vector<ItemCraftingMaterials>&) {}
void WinPanel_UI::SetExp(int64_t) {}
void WinPanel_UI::Open() {
    if (mainPanel) mainPanel->SetActive(true);
}
void WinPanel_UI::Close() {
    if (mainPanel) mainPanel->SetActive(false);
}
void WinPanel_UI::OnConfirmClick() {}
void WinPanel_UI::AddDropToBackpack() {}
bool WinPanel_UI::IsOpen() const { return mainPanel && mainPanel->activeSelf(); }
engine::Routine WinPanel_UI::ExpBarAnimProgress(float, float, bool, float, int) { co_return; }

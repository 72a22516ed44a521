/*
 * Passes calls from rooms on to the panels that have registered, and holds no room data itself.
 * Most calls look the panel up through Registered, which logs an error and drops the call when the
 * panel is absent; nothing is queued for later. Several openers first have SheltersManager close
 * the open panels, while the calls that fill or refresh a panel leave the others alone. When the
 * main scene runs, a coroutine waits for two of the panels and then sets isReady.
 */
#include "game/shelter/RoomMechnicsManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/frame/GameManager.h"
#include "game/items/EquipmentManager.h"
#include "game/quests/QuestsController.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersShopController.h"

namespace {

// The panel, or none with an error line: a call made before its panel registered.
template <class Panel>
Panel* Registered(const engine::Ref<Panel>& panel, const char* name) {
    // The error line is the only trace of a dropped call: callers test the returned pointer and
    // simply do nothing on null.
    if (!panel) engine::Debug::LogError(std::string("RoomMechnicsManager: the ") + name + " panel has not registered");
    return panel.get();
}

// Callers run this before they look up their own panel, so the others are closed even when the
// wanted one has not registered.
void CloseShelterPanels() { SheltersManager::instance().CloseAllPanels(); }

}  // namespace

// Has to be called once before the main scene runs, or the wait for the panels never starts and
// isReady stays false.
void RoomMechnicsManager::InitRoomMechnicsManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
}

void RoomMechnicsManager::OnMainSceneRun() {
    // A second run of the scene replaces a wait still in progress, so two never run side by side.
    if (readyRoutine_.IsRunning()) StopCoroutine(readyRoutine_);
    readyRoutine_ = StartCoroutine(WaitForPanels());
}

engine::Routine RoomMechnicsManager::WaitForPanels() {
    // The order in which the two panels register does not matter: if the distillery came first,
    // the second condition already holds when it is reached. The other panels are not waited for,
    // so isReady does not promise that they are there.
    co_await engine::Until([this] { return static_cast<bool>(shelterCrafting_UI); });
    co_await engine::Until([this] { return static_cast<bool>(distillery_UI); });
    WhenManagerIsReady();
}

// Unlike the distillery or repair openers, this one closes no other panel first.
void RoomMechnicsManager::OpenGarden(GardenShelter* room) {
    if (Garden_UI* panel = Registered(garden_UI, "garden")) panel->OpenPanel(room);
}

void RoomMechnicsManager::InitGardenSlots(const ItemData* returnItem, const std::vector<SlotsData>& slots,
                                          const InShelterSlotsTable& shelterSlots) {
    if (Garden_UI* panel = Registered(garden_UI, "garden")) panel->InitGardenSlots(returnItem, slots, shelterSlots);
}

// Updates the panel's slots without opening it.
void RoomMechnicsManager::SetGardenSlots(const InShelterSlotsTable& shelterSlots) {
    if (Garden_UI* panel = Registered(garden_UI, "garden")) panel->SetSlots(shelterSlots);
}

void RoomMechnicsManager::InitChoosePlantPanel(const std::vector<const ItemData*>& itemsToPlant) {
    if (Garden_UI* panel = Registered(garden_UI, "garden")) panel->InitChoosePlantPanel(itemsToPlant);
}

void RoomMechnicsManager::AddGardenSlots(int key, const std::shared_ptr<InShelterSlotsData>& slot) {
    if (Garden_UI* panel = Registered(garden_UI, "garden")) panel->AddGardenSlots(key, slot);
}

// Closes no other panel first, like OpenGarden.
void RoomMechnicsManager::OpenGymPanel(GymShelter* room) {
    if (Gym_UI* panel = Registered(gym_UI, "gym")) panel->OpenPanel(room);
}

// The upgrade is started by the panel, so without a registered gym panel nothing starts.
void RoomMechnicsManager::StartUpgrade(PLayerUpgradeEnum kind) {
    if (Gym_UI* panel = Registered(gym_UI, "gym")) panel->StartUpgrade(kind);
}

void RoomMechnicsManager::OpenRadioStation(const RadioStationShelterData* data,
                                           const std::vector<OffersSaveModel>& offerDetails, RadioStationShelter* room) {
    // Closing comes first because the sweep covers this panel as well; in the other order it would
    // shut what was just opened.
    CloseShelterPanels();
    if (RadioStation_UI* panel = Registered(radioStation_UI, "radio station")) panel->OpenPanel(data, offerDetails, room);
}

// The offer is not kept here: if the panel is absent, it has to reach it later through the list
// given to OpenRadioStation.
void RoomMechnicsManager::AddNewRadiostationOffer(const OffersSaveModel& offer) {
    if (RadioStation_UI* panel = Registered(radioStation_UI, "radio station")) panel->AddNewOffer(offer);
}

void RoomMechnicsManager::InitDistillerySlots(const ItemData* returnItem, const std::vector<SlotsData>& slots,
                                              const InShelterSlotsTable& shelterSlots) {
    if (Distillery_UI* panel = Registered(distillery_UI, "distillery")) panel->InitDistillerySlots(returnItem, slots, shelterSlots);
}

void RoomMechnicsManager::SetDistillarySlots(const InShelterSlotsTable& shelterSlots) {
    if (Distillery_UI* panel = Registered(distillery_UI, "distillery")) panel->SetSlots(shelterSlots);
}

void RoomMechnicsManager::OpenDistillery(DistilleryShelter* room) {
    CloseShelterPanels();
    if (Distillery_UI* panel = Registered(distillery_UI, "distillery")) panel->OpenPanel(room);
}

void RoomMechnicsManager::RefreshDistillerySlotsNeedItems() {
    // The stored item counts are brought up to date before the panel refreshes, so that it does
    // not work from old ones. This happens even when the panel is absent.
    EquipmentManager::instance().UpdateInformationAboutStoredItems();
    if (Distillery_UI* panel = Registered(distillery_UI, "distillery")) panel->RefreshDistillerySlotsNeedItems();
}

void RoomMechnicsManager::AddDistillerySlots(int key, const std::shared_ptr<InShelterSlotsData>& slot,
                                             const ItemData* returnItem) {
    if (Distillery_UI* panel = Registered(distillery_UI, "distillery")) panel->AddDistillarySlot(key, slot, returnItem);
}

// The two pointers let the panel craft and take apart through separate interfaces, which one room
// may implement both of.
void RoomMechnicsManager::OpenWorkshop(ICraftingShelter* crafting, IDisassembleShelter* disassembling) {
    CloseShelterPanels();
    if (ShelterWorkshop_UI* panel = Registered(shelterWorkshop_UI, "workshop")) panel->OpenPanel(crafting, disassembling);
}

void RoomMechnicsManager::RefreshWorkshopSlots() {
    if (ShelterWorkshop_UI* panel = Registered(shelterWorkshop_UI, "workshop")) panel->RefreshAllData();
}

void RoomMechnicsManager::OpenCrafting(ICraftingShelter* room) {
    CloseShelterPanels();
    if (ShelterCrafting_UI* panel = Registered(shelterCrafting_UI, "crafting")) panel->OpenPanel(room);
}

void RoomMechnicsManager::RefreshCraftingSlots() {
    // Looked up directly and not through Registered: here an absent panel is normal and is skipped
    // without an error line. Either panel is refreshed even if the other is missing.
    if (ShelterCrafting_UI* panel = shelterCrafting_UI.get()) panel->RefreshAllData();
    if (ShelterWorkshop_UI* panel = shelterWorkshop_UI.get()) panel->RefreshAllData();
}

void RoomMechnicsManager::OpenCraftingWithSlots(const std::vector<const ItemData*>& data,
                                                const std::vector<InShelterCraftingData>& craftingData,
                                                ICraftingShelter* room) {
    CloseShelterPanels();
    if (ShelterCrafting_UI* panel = Registered(shelterCrafting_UI, "crafting")) {
        // The panel gets the room's item list first and the jobs after it; OpenWorkshopWithSlots
        // keeps the same order.
        panel->OpenPanelWithSlots(data, room);
        panel->SetCraftItems(craftingData);
    }
}

void RoomMechnicsManager::InitRepairSlots(const std::vector<SlotsData>& slots, const InShelterSlotsTable& shelterSlots) {
    if (RepairWorkshop_UI* panel = Registered(repairWorkshop_UI, "repair")) panel->InitRepairSlots(slots, shelterSlots);
}

void RoomMechnicsManager::SetRepairSlots(const InShelterSlotsTable& shelterSlots) {
    if (RepairWorkshop_UI* panel = Registered(repairWorkshop_UI, "repair")) panel->SetRepairSlots(shelterSlots);
}

void RoomMechnicsManager::OpenRepair(RepairWorkshopShelter* room) {
    CloseShelterPanels();
    if (RepairWorkshop_UI* panel = Registered(repairWorkshop_UI, "repair")) panel->OpenPanel(room);
}

// Adds a single slot under its key, where SetRepairSlots hands over the whole table.
void RoomMechnicsManager::AddRepairSlot(int key, const std::shared_ptr<InShelterSlotsData>& slot) {
    if (RepairWorkshop_UI* panel = Registered(repairWorkshop_UI, "repair")) panel->AddRepairSlot(key, slot);
}

void RoomMechnicsManager::OpenWorkshopWithSlots(const std::vector<const ItemData*>& items,
                                                const std::vector<InShelterCraftingData>& craftingData,
                                                ICraftingShelter* crafting, IDisassembleShelter* disassembling) {
    CloseShelterPanels();
    if (ShelterWorkshop_UI* panel = Registered(shelterWorkshop_UI, "workshop")) {
        panel->OpenPanelWithSlots(items, crafting, disassembling);
        panel->SetCraftItems(craftingData);
    }
}

void RoomMechnicsManager::SetDisassembleItems(const std::vector<InShelterDisassembleData>& equipmentItems,
                                              const std::vector<InShelterDisassembleData>& inActionItems) {
    if (ShelterWorkshop_UI* panel = Registered(shelterWorkshop_UI, "workshop"))
        panel->SetDisassembleItems(equipmentItems, inActionItems);
}

void RoomMechnicsManager::CloseAllPanels() {
    QuestsController& quests = QuestsController::instance();
    // The open state has to be asked before ClosePanelUI below, which would otherwise have ended
    // it. Listeners therefore hear of the closing just before it happens, and not at all when the
    // panel was already shut.
    if (quests.IsPanelOpen() && CloseTasksPanel.HasListeners()) CloseTasksPanel.Invoke();
    quests.ClosePanelUI();
    // Panels that have not registered are passed over silently, so this can be called at a time
    // when only some exist.
    if (ShelterCrafting_UI* panel = shelterCrafting_UI.get()) panel->ClosePanel();
    if (Distillery_UI* panel = distillery_UI.get()) panel->ClosePanel();
    if (Gym_UI* panel = gym_UI.get()) panel->ClosePanel();
    if (Garden_UI* panel = garden_UI.get()) panel->ClosePanel();
    if (RadioStation_UI* panel = radioStation_UI.get()) panel->ClosePanel();
    if (RepairWorkshop_UI* panel = repairWorkshop_UI.get()) panel->ClosePanel();
    if (ShelterWorkshop_UI* panel = shelterWorkshop_UI.get()) panel->ClosePanel();
    // The shop does not register here; SheltersManager holds it, and it may be absent too.
    if (SheltersShopController* shop = SheltersManager::instance().sheltersShopController.get()) shop->ClosePanel();
}

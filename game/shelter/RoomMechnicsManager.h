#pragma once
// The switchboard between rooms and their panels. Every room panel registers itself here when it
// is created; a room that wants its panel shown, filled or refreshed calls the mediator, never the
// panel. Opening most panels first closes every other shelter panel, so at most one is open.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Ref.h"
#include "game/frame/OffersDataStore.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/frame/data/ShelterData.h"
#include "game/shelter/InShelterCraftingData.h"
#include "game/shelter/InShelterDisassembleData.h"
#include "game/shelter/InShelterSlotsData.h"
#include "game/shelter/rooms/crafting/ShelterCrafting_UI.h"
#include "game/shelter/rooms/distillery/Distillery_UI.h"
#include "game/shelter/rooms/garden/Garden_UI.h"
#include "game/shelter/rooms/gym/Gym_UI.h"
#include "game/shelter/rooms/radio/RadioStation_UI.h"
#include "game/shelter/rooms/repair/RepairWorkshop_UI.h"
#include "game/shelter/rooms/workshop/ShelterWorkshop_UI.h"

struct ItemData;
struct RadioStationShelterData;
class ICraftingShelter;
class IDisassembleShelter;
class DistilleryShelter;
class GardenShelter;
class GymShelter;
class RadioStationShelter;
class RepairWorkshopShelter;

class RoomMechnicsManager : public Singleton<RoomMechnicsManager> {
public:
    // Raised by CloseAllPanels when it closes the tasks panel.
    engine::Event<> CloseTasksPanel;
    engine::Ref<ShelterCrafting_UI> shelterCrafting_UI;
    engine::Ref<ShelterWorkshop_UI> shelterWorkshop_UI;
    engine::Ref<Distillery_UI> distillery_UI;
    engine::Ref<RepairWorkshop_UI> repairWorkshop_UI;
    engine::Ref<RadioStation_UI> radioStation_UI;
    engine::Ref<Gym_UI> gym_UI;
    engine::Ref<Garden_UI> garden_UI;
    bool isReady = false;

    void InitRoomMechnicsManager();
    void OnMainSceneRun();
    void WhenManagerIsReady() { isReady = true; }

    void RegisterGardenUi(Garden_UI* panel) { garden_UI = panel; }
    void RegisterGymUI(Gym_UI* panel) { gym_UI = panel; }
    void RegisterRadioStationUI(RadioStation_UI* panel) { radioStation_UI = panel; }
    void RegisterRepairUI(RepairWorkshop_UI* panel) { repairWorkshop_UI = panel; }
    void RegisterDistilleryUI(Distillery_UI* panel) { distillery_UI = panel; }
    void RegisterWorkshopShelterUI(ShelterWorkshop_UI* panel) { shelterWorkshop_UI = panel; }
    void RegisterShelterCraftingUI(ShelterCrafting_UI* panel) { shelterCrafting_UI = panel; }

    // --- forwards (those marked "closes" first close every shelter panel) ---------------------
    void OpenGarden(GardenShelter* room);
    void InitGardenSlots(const ItemData* returnItem, const std::vector<SlotsData>& slots, const InShelterSlotsTable& shelterSlots);
    void SetGardenSlots(const InShelterSlotsTable& shelterSlots);
    void InitChoosePlantPanel(const std::vector<const ItemData*>& itemsToPlant);
    void AddGardenSlots(int key, const std::shared_ptr<InShelterSlotsData>& slot);
    void OpenGymPanel(GymShelter* room);
    void StartUpgrade(PLayerUpgradeEnum kind);
    void OpenRadioStation(const RadioStationShelterData* data, const std::vector<OffersSaveModel>& offerDetails,
                          RadioStationShelter* room);  // closes
    void AddNewRadiostationOffer(const OffersSaveModel& offer);
    void InitDistillerySlots(const ItemData* returnItem, const std::vector<SlotsData>& slots,
                             const InShelterSlotsTable& shelterSlots);
    void SetDistillarySlots(const InShelterSlotsTable& shelterSlots);
    void OpenDistillery(DistilleryShelter* room);  // closes
    void RefreshDistillerySlotsNeedItems();
    void AddDistillerySlots(int key, const std::shared_ptr<InShelterSlotsData>& slot, const ItemData* returnItem);
    void OpenWorkshop(ICraftingShelter* crafting, IDisassembleShelter* disassembling);  // closes
    void RefreshWorkshopSlots();
    void OpenCrafting(ICraftingShelter* room);  // closes
    // The crafting panel, then the workshop panel, so their ingredient counts follow the hub.
    void RefreshCraftingSlots();
    void OpenCraftingWithSlots(const std::vector<const ItemData*>& data, const std::vector<InShelterCraftingData>& craftingData,
                               ICraftingShelter* room);  // closes
    void InitRepairSlots(const std::vector<SlotsData>& slots, const InShelterSlotsTable& shelterSlots);
    void SetRepairSlots(const InShelterSlotsTable& shelterSlots);
    void OpenRepair(RepairWorkshopShelter* room);  // closes
    void AddRepairSlot(int key, const std::shared_ptr<InShelterSlotsData>& slot);
    void OpenWorkshopWithSlots(const std::vector<const ItemData*>& items, const std::vector<InShelterCraftingData>& craftingData,
                               ICraftingShelter* crafting, IDisassembleShelter* disassembling);  // closes
    void SetDisassembleItems(const std::vector<InShelterDisassembleData>& equipmentItems,
                             const std::vector<InShelterDisassembleData>& inActionItems);

    // The tasks panel (its close callback when it was open), every room panel and the room shop.
    void CloseAllPanels();

private:
    engine::Routine WaitForPanels();
    engine::RoutineHandle readyRoutine_;
};

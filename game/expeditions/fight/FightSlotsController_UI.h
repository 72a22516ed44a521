#pragma once
// The fight's bar of consumables: three cells (med-kit, grenade, molotov) counted from the hand
// copies and the backpack at every fight start. A click on a cell disables all three and uses
// that one. The location panel builds the bar but keeps it hidden in every layout, so a fight on a
// location is played with the skill buttons alone.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class FightController;
class FightSlot_UI;
class LocationController;

class FightSlotsController_UI : public engine::Component {
public:
    engine::Ref<FightSlot_UI> medKit;
    engine::Ref<FightSlot_UI> grenadeKit;
    engine::Ref<FightSlot_UI> molotovKit;
    // The fight the cells act in and the location whose hands and backpack are counted (set with
    // the scene). Without a location the survivor's hands and backpack are counted directly.
    engine::Ref<FightController> fightController;
    engine::Ref<LocationController> location;

    void Start() override;

    void OnMedKitClick();
    void OnGrenadeClick();
    void OnMolotovClick();
    void DisableAllSlots();
    void HideAdButtons(bool show);
    // At every fight start: each cell shows what is held and is usable when it is above 0.
    void RefreshInfoAboutFightSlots();

    int ItemCount(const std::string& id) const;

private:
    void Click(FightSlot_UI* slot);
};

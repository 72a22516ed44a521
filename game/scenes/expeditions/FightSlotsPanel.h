#pragma once
// The fight's consumables bar: a framed row of three cells (med-kit, grenade, molotov), each with
// its item's icon, the count held ("x2"), the used-up cover and the advertisement button that
// offers one more. Paths: `<parent>/FightSlots/MedKitSlot` (`GrenadeSlot`, `MolotovSlot`), and in
// each cell `WatchAdButton`.
#include "engine/runtime/Transform.h"

class FightController;
class FightSlotsController_UI;
class LocationController;
class Location_UI;

namespace game {

FightSlotsController_UI* BuildFightSlotsPanel(engine::Transform* parent, FightController* fight,
                                              LocationController* location);
// The location panel's bar in its `fightSlots` region, where the hand slots are while exploring;
// the panel's layouts keep it hidden.
void AttachFightSlots(Location_UI* panel, engine::Transform* body, LocationController* location);

}  // namespace game

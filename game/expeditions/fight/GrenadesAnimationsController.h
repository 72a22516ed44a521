#pragma once
// Plays the thrown grenades, molotovs and flashbangs of a location's fights: a fresh copy of the
// right template per throw, given the thrower's flight path, its routine awaited. Several throws
// may fly at once. The routines run on this component, so they stop with the location's scene.
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "game/expeditions/fight/GrenadesFlightPath.h"

class GrenadesAnimationsController : public engine::Component {
public:
    // The templates (set with the scene).
    std::string grenadeTemplate = "fight/grenade";
    std::string molotovTemplate = "fight/molotov";
    std::string flashbangTemplate = "fight/flashbang";

    engine::Routine PlayGrenadeAnim(const GrenadesFlightPath* path, float delay);
    engine::Routine PlayMolotovAnim(const GrenadesFlightPath* path, float delay);
    engine::Routine PlayFlashbangAnim(const GrenadesFlightPath* path, float delay, float duration,
                                      std::function<void()> callback);
};

/*
 * Each throw follows the same path: copy a template, hand the copy the flight path, start its
 * routine and wait for it. The routine is started on the copy itself, which destroys its own
 * object when done, so nothing has to be cleaned up here. Throws share no state.
 */
#include "game/expeditions/fight/GrenadesAnimationsController.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/fight/GrenadeScript.h"
#include "game/expeditions/fight/MolotovScript.h"

namespace {

// Gives null when the template yields no object or the object lacks the script; the callers then
// end at once.
template <class Script>
Script* Copy(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::Templates::Instantiate(name, parent);
    return go ? go->GetComponent<Script>() : nullptr;
}

}  // namespace

engine::Routine GrenadesAnimationsController::PlayGrenadeAnim(const GrenadesFlightPath* path, float delay) {
    GrenadeScript* thrown = Copy<GrenadeScript>(grenadeTemplate, transform());
    if (!thrown) co_return;
    thrown->SetGrenadeThrowCurv(path);
    const engine::RoutineHandle flight = thrown->StartCoroutine(thrown->PlayGrenadeAnim(delay));
    co_await flight;
}

engine::Routine GrenadesAnimationsController::PlayMolotovAnim(const GrenadesFlightPath* path, float delay) {
    MolotovScript* thrown = Copy<MolotovScript>(molotovTemplate, transform());
    if (!thrown) co_return;
    thrown->SetMolotovThrowCurv(path);
    const engine::RoutineHandle flight = thrown->StartCoroutine(thrown->PlayMolotovAnim(delay));
    co_await flight;
}

// The flashbang template carries a MolotovScript too, so only the template and the routine differ
// from a molotov. The callback is moved on into the throw, which calls it; without a copy it is
// not called.
engine::Routine GrenadesAnimationsController::PlayFlashbangAnim(const GrenadesFlightPath* path, float delay, float duration,
                                                                std::function<void()> callback) {
    MolotovScript* thrown = Copy<MolotovScript>(flashbangTemplate, transform());
    if (!thrown) co_return;
    thrown->SetMolotovThrowCurv(path);
    const engine::RoutineHandle flight = thrown->StartCoroutine(thrown->PlayFlashbangAnim(delay, duration, std::move(callback)));
    co_await flight;
}

/*
 * Hides the trail at start and lets the shared fading routine play it with this view's timings.
 */
#include "game/player/WeaponPrefabWhite.h"

#include "game/player/FightEffectRoutines.h"

engine::Routine WeaponPrefabWhite::PlayTrailAnim() {
    return PlayFadingTrail(trailSpriteRenderer, delay_MacheteTrail, animSpeed_MacheteTrail);
}

void WeaponPrefabWhite::Start() {
    if (trailSpriteRenderer) trailSpriteRenderer->setEnabled(false);
}

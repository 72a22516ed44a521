/*
 * Hands the muzzle-flash frames from the fight data to the shared frame-playing routine, or an
 * empty list without data.
 */
#include "game/player/WeaponPrefabGun.h"

#include "game/player/FightEffectRoutines.h"

engine::Routine WeaponPrefabGun::PlayMuzzleFlashAnim() {
    std::vector<std::string> frames;
    if (fightAnimationData) frames = fightAnimationData->muzzleFlashFrames;
    return PlaySpriteFrames(muzzleFlash_Point, std::move(frames), animSpeed_GunMuzzleFlash);
}

#pragma once
// A gun's view: the weapon's picture with a muzzle flash at the end of its barrel.
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/player/WeaponPrefab.h"

class WeaponPrefabGun : public WeaponPrefab {
public:
    engine::Ref<engine::SpriteRenderer> muzzleFlash_Point;
    float animSpeed_GunMuzzleFlash = 0;  // frames per second
    FaceDir hand = FaceDir::Right;       // Left: the character's left-hand point, Right: its gun point

    // The muzzle-flash frames of the view's fight data on the flash renderer.
    engine::Routine PlayMuzzleFlashAnim();
};

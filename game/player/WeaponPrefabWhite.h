#pragma once
// A melee weapon's view: the weapon's picture with a trail that flashes and fades with each swing.
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/player/WeaponPrefab.h"

class WeaponPrefabWhite : public WeaponPrefab {
public:
    engine::Ref<engine::SpriteRenderer> trailSpriteRenderer;
    float animSpeed_MacheteTrail = 0;  // share of the fade per second
    float delay_MacheteTrail = 0;      // seconds before the trail shows
    FaceDir hand = FaceDir::Right;     // Left: the character's left-hand point, Right: its gun point

    engine::Routine PlayTrailAnim();
    // The trail stays hidden until the first swing.
    void Start() override;
};

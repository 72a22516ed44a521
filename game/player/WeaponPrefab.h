#pragma once
// A weapon view: a weapon whose definition names a view template is drawn by a copy of that
// template hung on the character's hand (WeaponPrefabGun, WeaponPrefabWhite). The character takes
// over the view's attack sound and starts the view's effect routines on itself, so they stop with it.
#include "engine/runtime/Component.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"

class WeaponPrefab : public engine::Component {
public:
    const FightAnimationData* fightAnimationData = nullptr;
    const AudioData* weaponAudioData = nullptr;
};

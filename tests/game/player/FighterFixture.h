#pragma once
// Two fighters as the game builds them from their templates (the survivor and a raider), with
// the shipped skeletons and fight data, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/player/AnimationController.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class FighterTest : public EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterFighterTemplates();
        survivor = Spawn("characters/survivor", {-0.8f, 0, 0});
        enemy = Spawn("enemies/raider", {0.8f, 0, 0});
    }

    AnimationController* Spawn(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::Templates::Instantiate(name, nullptr, at);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<AnimationController>() : nullptr;
    }
    static const WeaponItemData* Weapon(const std::string& id) {
        return GameDataLoader::Get().FindAs<WeaponItemData>("items", id);
    }
    static const EnemyData* Enemy(const std::string& id) {
        return GameDataLoader::Get().FindAs<EnemyData>("enemies", id);
    }
    // Arms a fighter as a fight does and puts it in guard.
    static void Arm(AnimationController* c, const std::string& weaponId) {
        const WeaponItemData* w = weaponId == "fist" ? nullptr : Weapon(weaponId);
        c->SetWeapon(w, w ? w->audioData : nullptr, 0);
        c->ResetBlockedAnimationState();
        c->PlayIdleWeaponAnim();
        c->DisplayWeapon(true);
    }
    static engine::TrackEntry* Current(AnimationController* c) {
        return c->skeletonAnimation->AnimationState()->GetCurrent(0);
    }
    static std::string Playing(AnimationController* c) {
        engine::TrackEntry* e = Current(c);
        return e ? e->Animation()->Name() : std::string();
    }
    // Whole frames, as many as fit in the time (rounded).
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    static double Now() { return engine::Time::unscaledTime(); }

    AnimationController* survivor = nullptr;
    AnimationController* enemy = nullptr;
};

}  // namespace testing_support

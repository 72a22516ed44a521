// The shipped skeletons against the fight data and the rules of the animations: every attack
// lands at the moment its swing connects (its "hit" key) and before the swing ends, throws let
// go on their "throw" key, the special moves fit the time the fights give them, and the feet of
// a walking or fighting character stay on the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "tests/game/player/FighterFixture.h"

namespace {

using engine::Animation;
using engine::SkeletonData;
using testing_support::FighterTest;

const std::vector<std::string> kHumans = {"survivor", "raider", "brute"};

const engine::AnimationEvent* EventNamed(const Animation& a, const std::string& name) {
    for (const engine::AnimationEvent& e : a.events)
        if (e.Name() == name) return &e;
    return nullptr;
}

void ExpectLandsOnItsHitKey(const SkeletonData& data, const std::string& animation, float landing) {
    SCOPED_TRACE(data.Name() + " " + animation);
    const Animation* a = data.FindAnimation(animation);
    ASSERT_NE(a, nullptr);
    EXPECT_GT(landing, 0);
    EXPECT_LT(landing, a->Duration()) << "lands after the swing is over";
    const engine::AnimationEvent* hit = EventNamed(*a, "hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->Time, landing, 1e-3f) << "the data and the swing disagree on when it connects";
}

class FightAnimationContentTest : public FighterTest {};

TEST_F(FightAnimationContentTest, EveryAttackLandsWhenItsSwingConnects) {
    const GameDataBundle& data = GameDataLoader::Get();
    for (const std::string& human : kHumans) {
        auto skeleton = SkeletonData::Load(human);
        for (const char* id : {"anim_hands", "anim_machete", "anim_revolver", "anim_shotgun", "anim_ak47"}) {
            const FightAnimationData* f = data.FindAs<FightAnimationData>("fightAnimations", id);
            ASSERT_NE(f, nullptr) << id;
            ExpectLandsOnItsHitKey(*skeleton, f->attack, f->AttackAnimationSettings->ActionTimeFromStart);
            if (!f->attack2.empty())
                ExpectLandsOnItsHitKey(*skeleton, f->attack2, f->AttackAnimationSettings2->ActionTimeFromStart);
            for (const std::string* loop : {&f->hold, &f->hit}) EXPECT_NE(skeleton->FindAnimation(*loop), nullptr) << *loop;
        }
    }
    for (const char* enemy : {"stray_dog", "mutant_wolf", "cave_hound", "alpha_wolf"}) {
        const EnemyData* e = Enemy(enemy);
        ASSERT_NE(e, nullptr) << enemy;
        const AnimationSettings* bite = e->OverrideAttackAnimationSettings;
        ExpectLandsOnItsHitKey(*SkeletonData::Load("mutant_dog"), bite->AnimationName, bite->ActionTimeFromStart);
    }
    // Every fighter's bash, as its template sets it.
    for (const char* t : {"characters/survivor", "enemies/raider", "enemies/brute", "enemies/mutant_dog"}) {
        AnimationController* c = Spawn(t, {});
        ExpectLandsOnItsHitKey(*c->skeletonAnimation->SkeletonData(), c->_bashAnimationSettings->AnimationName,
                               c->_bashAnimationSettings->ActionTimeFromStart);
    }
}

TEST_F(FightAnimationContentTest, ThrowsLetGoOnTheirKeyAndSpecialMovesFitTheirTime) {
    for (const std::string& human : kHumans) {
        auto skeleton = SkeletonData::Load(human);
        for (const char* name : {"fight/grenade", "fight/molotov"}) {
            const Animation* a = skeleton->FindAnimation(name);
            ASSERT_NE(a, nullptr);
            const engine::AnimationEvent* let = EventNamed(*a, "throw");
            ASSERT_NE(let, nullptr) << name;
            // The item leaves the hand at that very moment.
            ASSERT_EQ(a->attachmentTimelines.size(), 1u);
            const auto& keys = a->attachmentTimelines.front().keys;
            EXPECT_FLOAT_EQ(keys.back().time, let->Time) << name;
            EXPECT_EQ(keys.back().name, "") << name;
        }
        // A special move holds the block for 1.5 s; the med-kit is done by then.
        EXPECT_LE(skeleton->FindAnimation("fight/medkit")->Duration(), 1.5f);
    }
}

// The lowest ankle over a run of an animation: on the ground means at the flat foot's height.
struct Ground {
    float lowest = 1e9f, highest = -1e9f;
};

Ground LowestAnkle(const std::shared_ptr<const SkeletonData>& data, const Animation& a) {
    engine::Skeleton s(data);
    Ground g;
    for (int i = 0; i <= 40; ++i) {
        s.SetBonesToSetupPose();
        a.Apply(s, a.Duration() * i / 40, 1);
        s.UpdateWorldTransform();
        const float low = std::min(s.FindBone("foot_left")->WorldY(), s.FindBone("foot_right")->WorldY());
        g.lowest = std::min(g.lowest, low);
        g.highest = std::max(g.highest, low);
    }
    return g;
}

TEST_F(FightAnimationContentTest, WalkingAndFightingCharactersKeepAFootOnTheGround) {
    constexpr float kAnkle = 8;  // the ankle's height over the ground with the foot flat
    auto survivor = SkeletonData::Load("survivor");
    for (const char* name : {"walking/walk", "idle/idle", "idle/idle - looking at down", "fight/hands/hold",
                             "fight/hands/attack", "fight/hands/attack2", "fight/hands/hit", "fight/machete/attack",
                             "fight/machete/attack2", "fight/revolver/attack", "fight/shotgun/attack", "fight/ak47/attack",
                             "fight/ak47/hit", "fight/bash", "fight/grenade", "fight/molotov", "rooms/work - standing",
                             "rooms/exercise", "win pose"}) {
        const Animation* a = survivor->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        const Ground g = LowestAnkle(survivor, *a);
        // Neither floating nor sinking: a foot stays within about a unit of the ground throughout.
        EXPECT_GT(g.lowest, kAnkle - 1.5f) << name;
        EXPECT_LT(g.highest, kAnkle + 1.5f) << name;
    }
}

TEST_F(FightAnimationContentTest, APlantedFootSlidesBackAtTheWalkingSpeed) {
    // The shelter walks the survivor at the speed that matches the stride: 72 units a 0.8 s loop.
    auto survivor = SkeletonData::Load("survivor");
    const Animation* walk = survivor->FindAnimation("walking/walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->Duration(), 0.8f);
    engine::Skeleton s(survivor);
    auto ankle = [&](float t) {
        s.SetBonesToSetupPose();
        walk->Apply(s, t, 1);
        s.UpdateWorldTransform();
        return engine::Vector2{s.FindBone("foot_left")->WorldX(), s.FindBone("foot_left")->WorldY()};
    };
    // The left foot is flat on the ground from a tenth to nearly half of its step.
    const engine::Vector2 a = ankle(0.1f), b = ankle(0.34f);
    EXPECT_NEAR(a.y, 8, 0.6f);
    EXPECT_NEAR(b.y, 8, 0.6f);
    EXPECT_NEAR((b.x - a.x) / (0.34f - 0.1f), -72 / 0.8f, 6) << "units a second";
}

}  // namespace

// The fight half of the characters' animation: when attacks land against the length of their
// swing, the block that holds off idles, attacks and hits, attacks cut off before they land,
// enemies' own animations, weapon visuals, effects, the red flash and the damage numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>

#include "engine/anim/SpriteAttacher.h"
#include "game/frame/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/player/WeaponPrefabGun.h"
#include "game/player/WeaponPrefabWhite.h"
#include "game/towerdefense/DamageCanvas.h"
#include "game/towerdefense/DamageText.h"
#include "tests/game/player/FighterFixture.h"

namespace {

using testing_support::FighterTest;

// Two armed fighters act on each other while the tests step time by frames and compare three
// things: the entry on the animation track, the landing callback and the block on new animations.
// Arming comes before an attack, since the expected names and landing times are read from the
// current weapon's data. A landing calls the callback, lifts the block and starts the defender's
// hit, so most waits are placed just before or just after that moment. Two parameterised suites
// run one body over a table: ways to cut an attack off, and moves that block.
class AnimationControllerFightTest : public FighterTest {
protected:
    // Entries waiting behind an entry on its track.
    static int Queued(engine::TrackEntry* entry) {
        int n = 0;
        // The count starts behind the given entry, so a lone entry gives 0, and so does a null
        // one.
        for (engine::TrackEntry* e = entry ? entry->Next() : nullptr; e; e = e->Next()) ++n;
        return n;
    }
    // The landing time the data gives the animation that is playing.
    static float LandingOf(const WeaponItemData* weapon, const std::string& animation) {
        const FightAnimationData* d = weapon->animationData;
        // Any name other than the second attack's gets the first attack's time, so the name passed
        // in must be an attack of this same weapon.
        if (animation == d->attack2) return d->AttackAnimationSettings2->ActionTimeFromStart;
        return d->AttackAnimationSettings->ActionTimeFromStart;
    }
};

TEST_F(AnimationControllerFightTest, EveryWeaponsAttackLandsAtItsMomentWithinTheSwing) {
    Arm(enemy, "fist");
    for (const char* id : {"fist", "knife", "baseball_bat", "fire_axe", "pickaxe", "revolver", "desert_eagle", "shotgun",
                           "ak47"}) {
        SCOPED_TRACE(id);
        Arm(survivor, id);
        const WeaponItemData* weapon = survivor->currentWeapon;
        ASSERT_NE(weapon, nullptr);
        int landings = 0;
        double landedAfter = -1;
        const double start = Now();
        survivor->PlayAttackAnimTest(enemy, weapon->animationData->weaponType, [&] {
            // Landings are counted rather than flagged, so that a blow landing twice would show
            // too.
            ++landings;
            landedAfter = Now() - start;
        });
        engine::TrackEntry* swing = Current(survivor);
        ASSERT_NE(swing, nullptr);
        const std::string attack = swing->Animation()->Name();
        const float landing = LandingOf(weapon, attack);
        EXPECT_TRUE(survivor->AreAnimationsBlocked());
        // It lands on the frame its moment comes: not before, at most a frame later.
        StepSeconds(landing - kFrame);
        EXPECT_EQ(landings, 0) << attack << " landed after " << landedAfter << " of " << landing;
        // The first step stopped one frame short of the landing, and this one ends one frame past
        // it.
        StepSeconds(2 * kFrame);
        ASSERT_EQ(landings, 1) << attack;
        EXPECT_NEAR(landedAfter, landing, kFrame + 1e-6);
        EXPECT_FALSE(swing->IsComplete()) << attack << " ends before it lands";
        // The block ends with the landing, not with the swing, which is still playing here.
        EXPECT_FALSE(survivor->AreAnimationsBlocked());
        EXPECT_EQ(Playing(enemy), enemy->currentWeapon->animationData->hit);
        // Back to guard by itself 0.4 s after the swing.
        StepSeconds(swing->Animation()->Duration() + 0.45 - landing);
        EXPECT_EQ(landings, 1);
        // A weapon with a view takes its hold from the view's own fight data, and one without
        // takes it from the item data.
        const std::string hold = weapon->prefab.empty() ? weapon->animationData->hold
                                                        : survivor->actualWeapon->fightAnimationData->hold;
        EXPECT_EQ(Playing(survivor), hold);
        Arm(enemy, "fist");
    }
}

TEST_F(AnimationControllerFightTest, TheTurretsAttackRoutineLogsLandsAndWaitsForItsSwing) {
    Arm(survivor, "revolver");
    int landings = 0;
    bool done = false;
    // The routine gets its pointers as parameters, not captures. Parameters are copied into the
    // coroutine, while captures live in the lambda object, which is gone at the end of this
    // statement, long before the routine resumes.
    survivor->StartCoroutine([](AnimationController* c, int* hits, bool* finished) -> engine::Routine {
        const engine::RoutineHandle attack = c->StartCoroutine(c->PlayAttackAnim([hits] { ++*hits; }));
        co_await attack;
        *finished = true;
    }(survivor, &landings, &done));
    EXPECT_TRUE(testing_support::GameHarness::Logged("Survivor: attack delay 0.08, duration: 1, animation name: fight/revolver/attack"));
    // The shot lands at 0.08 s, so after 0.1 s the hit has counted while the routine still waits
    // for the swing.
    StepSeconds(0.1);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(survivor->muzzleFlashPoint_Revolver->enabled());
    EXPECT_FALSE(done);
    StepSeconds(0.45);
    EXPECT_TRUE(done) << "the routine ends with the swing";
    StepSeconds(0.5);
    EXPECT_EQ(Playing(survivor), "fight/revolver/hold") << "the hold follows 0.5 s after the swing";

    // An assault rifle's routine lasts its set time instead.
    Arm(survivor, "ak47");
    done = false;
    survivor->StartCoroutine([](AnimationController* c, bool* finished) -> engine::Routine {
        const engine::RoutineHandle attack = c->StartCoroutine(c->PlayAttackAnim(nullptr));
        co_await attack;
        *finished = true;
    }(survivor, &done));
    // The two steps end 0.05 s before and 0.05 s after the set time, which brackets the routine's
    // end.
    StepSeconds(survivor->atackAnimTime_Ak47 - 0.05);
    EXPECT_FALSE(done);
    StepSeconds(0.1);
    EXPECT_TRUE(done);
}

TEST_F(AnimationControllerFightTest, ASkeletonWithoutABashSwingsItsWeaponInstead) {
    Arm(survivor, "knife");
    Arm(enemy, "fist");
    // The controller is given only the address of these settings, so they must stay alive while
    // the bash routine runs.
    AnimationSettings missing;
    missing.AnimationName = "fight/no such bash";
    missing.ActionTimeFromStart = 0.35f;
    survivor->_bashAnimationSettings = &missing;
    int landings = 0;
    survivor->StartCoroutine(survivor->PlayBashAnim([&] { ++landings; }, enemy));
    // The knife shares the machete's animations, and either of the two swings may be picked.
    EXPECT_TRUE(Playing(survivor) == "fight/machete/attack" || Playing(survivor) == "fight/machete/attack2");
    StepSeconds(0.5);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(survivor->AreAnimationsBlocked());
}

TEST_F(AnimationControllerFightTest, AttackSoundsComeWithTheBlowOrWithTheBladesSwing) {
    AudioData shot;
    shot.clips = {"shelter_sounds"};  // a long clip, still playing when counted
    // This counts what plays in the whole shared pool, whoever started it, and skips empty slots.
    // Later counts therefore include earlier clips that are still playing.
    const auto playing = [] {
        const auto& pool = AudioManager::instance().soundObjects;
        return std::count_if(pool.begin(), pool.end(), [](const auto& s) { return s && s->isPlaying(); });
    };
    Arm(enemy, "fist");
    Arm(survivor, "revolver");
    // The clip is set after arming, and again for the machete, because arming can bring in the
    // weapon's own audio.
    survivor->weaponAudioData = &shot;
    survivor->PlayAttackAnimTest(enemy, WeaponType::Revolver, nullptr);
    StepSeconds(0.1);
    EXPECT_EQ(playing(), 1) << "a shot sounds as it lands";
    StepSeconds(1.5);
    Arm(survivor, "machete");
    survivor->weaponAudioData = &shot;
    survivor->PlayAttackAnimTest(enemy, WeaponType::Machete, nullptr);
    // The one sound counted here is still the revolver's shot. The blade's own comes 0.7 s after
    // landing, so silence at 1.05 s and a sound by 1.25 s fit any landing from 0.35 to 0.55 s,
    // whichever swing was picked.
    StepSeconds(0.45 + 0.6);
    EXPECT_EQ(playing(), 1) << "a blade sounds 0.7 s after it lands";
    StepSeconds(0.2);
    EXPECT_EQ(playing(), 2);
}

TEST_F(AnimationControllerFightTest, TwoAttacksAreChosenAboutEvenlyEachWithItsOwnLanding) {
    Arm(survivor, "machete");
    Arm(enemy, "fist");
    // A fixed seed makes the sixty choices the same on each run. An even choice would give about
    // 30 each, so the limit of 15 leaves plenty of room.
    engine::Random::InitState(7);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 60; ++i) {
        double landedAfter = -1;
        const double start = Now();
        survivor->PlayAttackAnimTest(enemy, WeaponType::Machete, [&] { landedAfter = Now() - start; });
        const std::string attack = Playing(survivor);
        ++chosen[attack];
        // The attack must have landed and lifted its block before the next round, or the next
        // attack would be held off.
        StepSeconds(0.9);
        EXPECT_NEAR(landedAfter, LandingOf(survivor->currentWeapon, attack), kFrame + 1e-6) << attack;
    }
    // The size is checked first because reading a missing name from the map below would add it
    // with a count of 0.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen["fight/machete/attack"], 15);
    EXPECT_GT(chosen["fight/machete/attack2"], 15);
}

// What cuts an attack off before its moment, and what the block is afterwards.
struct Cut {
    // This also becomes the test's name in the suite, so it must be unique and contain only
    // letters, digits or underscores.
    const char* name;
    std::function<void(FighterTest&, AnimationController* attacker)> act;
    // Only the fight death leaves the block on. The bash sets a block of its own too, but that has
    // run out before the check.
    bool blockedAfter;
};

// Gtest prints a failing parameter through this; without it, the struct would appear as raw bytes.
void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

class InterruptedAttackTest : public AnimationControllerFightTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(InterruptedAttackTest, NeverLandsItsHit) {
    Arm(survivor, "machete");
    Arm(enemy, "fist");
    int landings = 0;
    survivor->PlayAttackAnimTest(enemy, WeaponType::Machete, [&] { ++landings; });
    StepSeconds(0.15);  // the blade is on its way, 0.38 s or more before it lands
    GetParam().act(*this, survivor);
    // Together with the first 0.15 s this is far beyond the landing of either machete swing, so a
    // blow that was only delayed would still be counted.
    StepSeconds(1.8);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(survivor->HasPendingLanding());
    EXPECT_NE(Playing(enemy), enemy->currentWeapon->animationData->hit) << "the defender was not hit";
    EXPECT_EQ(survivor->AreAnimationsBlocked(), GetParam().blockedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, InterruptedAttackTest,
    ::testing::Values(
        Cut{"FightDeath", [](FighterTest&, AnimationController* a) { a->StartCoroutine(a->PLayDeathAnimCourentine()); }, true},
        Cut{"WalksAway", [](FighterTest&, AnimationController* a) { a->PlayWalkAnim(); }, false},
        Cut{"DiesOutsideAFight", [](FighterTest&, AnimationController* a) { a->PlayDeathAnim(); }, false},
        Cut{"WinPose", [](FighterTest&, AnimationController* a) { a->PlayWinPoseAnim(); }, false},
        Cut{"Bashes", [](FighterTest&, AnimationController* a) { a->StartCoroutine(a->PlayBashAnim(nullptr, nullptr)); },
            false},
        Cut{"ThrowsAMolotov",
            [](FighterTest&, AnimationController* a) { a->StartCoroutine(a->PlaySpecialAttackAnim(SpecialItemType::Molotov, false, 0)); },
            false}),
    [](const ::testing::TestParamInfo<Cut>& p) { return p.param.name; });

TEST_F(AnimationControllerFightTest, AnAttackerDestroyedMidSwingDealsNothing) {
    Arm(survivor, "fist");
    Arm(enemy, "fist");
    int landings = 0;
    enemy->PlayAttackAnimTest(survivor, WeaponType::Hands, [&] { ++landings; });
    StepSeconds(0.1);
    // The whole object goes while its landing is still pending. The second that follows runs past
    // the moment the blow would have come.
    engine::Object::Destroy(enemy->gameObject());
    StepSeconds(1);
    EXPECT_EQ(landings, 0);
    EXPECT_NE(Playing(survivor), "fight/hands/hit");
}

// While a move plays, idles, attacks and hits wait; walking and the plain idles do not.
struct Move {
    const char* name;
    std::function<void(AnimationController* self, AnimationController* other)> start;
    double during;  // seconds into the move at which it is still playing
    double over;    // seconds after which it no longer blocks (negative: never)
};

void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class AnimationBlockTest : public AnimationControllerFightTest, public ::testing::WithParamInterface<Move> {};

TEST_P(AnimationBlockTest, HoldsOffIdlesAttacksAndHitsUntilTheMoveIsOver) {
    Arm(survivor, "revolver");
    Arm(enemy, "fist");
    GetParam().start(survivor, enemy);
    StepSeconds(GetParam().during);
    ASSERT_TRUE(survivor->AreAnimationsBlocked());
    const std::string move = Playing(survivor);
    // The entry itself is compared, not its name: a second revolver attack could play an animation
    // of the same name and pass unnoticed.
    engine::TrackEntry* moving = Current(survivor);
    // A move may already have its own follow-up queued, so the later check compares with this
    // count instead of expecting none.
    const int queuedBefore = Queued(moving);

    survivor->PlayIdleAnim();
    survivor->PlayIdleWeaponAnim();
    survivor->AddIdleWeaponAnim(0);
    int landings = 0;
    survivor->PlayAttackAnimTest(enemy, WeaponType::Revolver, [&] { ++landings; });
    survivor->StartCoroutine(survivor->PlayHitAnim(WeaponType::Hands));
    EXPECT_EQ(Current(survivor), moving) << move;
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(Queued(moving), queuedBefore) << "the hold was queued behind " << move;

    if (GetParam().over >= 0) {
        // The first wait is subtracted so that the total is counted from the start of the move:
        // the grenade has had 1.0 s and gets another 0.55.
        StepSeconds(GetParam().over - GetParam().during);
        EXPECT_FALSE(survivor->AreAnimationsBlocked()) << move;
        survivor->PlayIdleWeaponAnim();
        EXPECT_EQ(Playing(survivor), "fight/revolver/hold");
    } else {
        StepSeconds(3);
        EXPECT_TRUE(survivor->AreAnimationsBlocked()) << "a fight death keeps the block";
    }
    // Walking and the random idles are never held off.
    survivor->ResetBlockedAnimationState();
    GetParam().start(survivor, enemy);
    StepSeconds(GetParam().during);
    survivor->PlayWalkAnim();
    EXPECT_EQ(Playing(survivor), "walking/walk");
    survivor->PlayKneelingIdleAnim();
    EXPECT_EQ(Playing(survivor), "idle/idle -kneeling");
}

// The two times enclose the end of each block. The revolver lands at 0.08 s, so its attack still
// blocks at 0.04 and no longer at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Moves, AnimationBlockTest,
    ::testing::Values(
        Move{"AttackBeforeItLands",
             [](AnimationController* s, AnimationController* o) { s->PlayAttackAnimTest(o, WeaponType::Revolver, nullptr); },
             0.04, 0.1},
        Move{"Bash", [](AnimationController* s, AnimationController* o) { s->StartCoroutine(s->PlayBashAnim(nullptr, o)); },
             0.2, 0.4},
        Move{"ThrownGrenade",
             [](AnimationController* s, AnimationController*) {
                 s->StartCoroutine(s->PlaySpecialAttackAnim(SpecialItemType::Granade, false, 0));
             },
             1.0, 1.55},
        Move{"MedKit",
             [](AnimationController* s, AnimationController*) {
                 s->StartCoroutine(s->PlaySpecialAttackAnim(SpecialItemType::Medkit, false, 0));
             },
             0.5, 1.55},
        Move{"FightDeath", [](AnimationController* s, AnimationController*) { s->StartCoroutine(s->PLayDeathAnimCourentine()); },
             0.5, -1}),
    [](const ::testing::TestParamInfo<Move>& p) { return p.param.name; });

TEST_F(AnimationControllerFightTest, ABashLandsAtItsMomentAndHitsTheOther) {
    Arm(survivor, "knife");
    Arm(enemy, "fist");
    int landings = 0;
    double landedAfter = -1;
    const double start = Now();
    survivor->StartCoroutine(survivor->PlayBashAnim(
        [&] {
            ++landings;
            landedAfter = Now() - start;
        },
        enemy));
    EXPECT_EQ(Playing(survivor), "fight/bash");
    StepSeconds(0.5);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(landedAfter, survivor->_bashAnimationSettings->ActionTimeFromStart, kFrame + 1e-6);
    EXPECT_FALSE(survivor->AreAnimationsBlocked());
    EXPECT_EQ(Playing(enemy), "fight/hands/hit");
}

TEST_F(AnimationControllerFightTest, TheEnemysOwnAnimationsReplaceTheWeaponsOnes) {
    engine::Object::Destroy(enemy->gameObject());
    // The fixture's enemy pointer is set to the dog, so the helpers and checks below act on it and
    // not on the destroyed figure.
    enemy = Spawn("enemies/mutant_dog", {0.8f, 0, 0});
    const EnemyData* dog = Enemy("stray_dog");
    // On its own the fist would give the dog the hands' hold and hit. Each override below takes
    // the place of one such animation.
    Arm(enemy, "fist");
    enemy->OverrideAttackAudio(dog->attack_audio);
    enemy->OverrideAttackAnim(*dog->OverrideAttackAnimationSettings);
    enemy->OverrideHitAnim(dog->overrideHitAnim);
    enemy->OverrideDeathAnim(dog->overrideDeathAnim);
    enemy->OverrideIdleAnim(dog->overrideIdleAnim);
    enemy->PlayIdleWeaponAnim();
    EXPECT_EQ(Playing(enemy), "dog/idle");

    Arm(survivor, "fist");
    double landedAfter = -1;
    const double start = Now();
    enemy->PlayAttackAnimTest(survivor, WeaponType::Hands, [&] { landedAfter = Now() - start; });
    EXPECT_EQ(Playing(enemy), "dog/bite");
    StepSeconds(0.6);
    EXPECT_NEAR(landedAfter, dog->OverrideAttackAnimationSettings->ActionTimeFromStart, kFrame + 1e-6);
    // The bite has to be over before the survivor strikes, since a defender busy with its own
    // attack shows no hit.
    StepSeconds(1.2);
    survivor->PlayAttackAnimTest(enemy, WeaponType::Hands, nullptr);
    StepSeconds(0.4);
    EXPECT_EQ(Playing(enemy), "dog/hit");
    StepSeconds(1.5);
    enemy->StartCoroutine(enemy->PLayDeathAnimCourentine());
    EXPECT_EQ(Playing(enemy), "dog/death");
}

TEST_F(AnimationControllerFightTest, HitsWaitTheirDelayAndMacheteHitsComeLater) {
    Arm(survivor, "fist");
    struct Case {
        WeaponType kind;
        double startsAfter;
    };
    for (const Case c : {Case{WeaponType::Revolver, 0.3}, Case{WeaponType::Machete, 0.3 + survivor->delay_MachetHit}}) {
        // The hold must be playing first, because the check just before the hit expects to find
        // it.
        survivor->PlayIdleWeaponAnim();
        survivor->StartCoroutine(survivor->PlayHitAnimWithDelay(c.kind, 0.3f));
        // This stops two frames before the hit is due, and the next step ends one frame after it.
        // For the machete, the controller's extra delay is added to the 0.3 s.
        StepSeconds(c.startsAfter - 2 * kFrame);
        EXPECT_EQ(Playing(survivor), "fight/hands/hold");
        StepSeconds(3 * kFrame);
        EXPECT_EQ(Playing(survivor), "fight/hands/hit");
        StepSeconds(1.2);
    }
}

TEST_F(AnimationControllerFightTest, HitsShowTheirFramesBladesTheirTrailAndGunsTheirMuzzleFlash) {
    Arm(enemy, "fist");
    Arm(survivor, "shotgun");
    survivor->PlayAttackAnimTest(enemy, WeaponType::ShotGun, nullptr);
    StepSeconds(0.12);
    EXPECT_TRUE(survivor->muzzleFlashPoint_Shotgun->enabled());
    EXPECT_TRUE(enemy->hitPointSpriteRendere_Gun->enabled());
    StepSeconds(0.5);
    EXPECT_FALSE(survivor->muzzleFlashPoint_Shotgun->enabled()) << "the frames run out";
    EXPECT_FALSE(enemy->hitPointSpriteRendere_Gun->enabled());

    StepSeconds(0.6);
    Arm(survivor, "machete");
    survivor->PlayAttackAnimTest(enemy, WeaponType::Machete, nullptr);
    // Either machete swing has landed by 0.42 s, while the trail and the hit frames are still
    // showing.
    StepSeconds(0.42);
    EXPECT_TRUE(survivor->trailSpriteRenderer_Machete->enabled());
    EXPECT_TRUE(enemy->hitPointSpriteRendere_Machete->enabled()) << "blades show the melee hit frames";
    StepSeconds(0.6);
    EXPECT_FALSE(survivor->trailSpriteRenderer_Machete->enabled()) << "the trail fades out";

    // A defender busy with its own attack shows neither a hit nor its frames.
    StepSeconds(0.6);
    Arm(survivor, "revolver");
    Arm(enemy, "fist");
    // The enemy starts first and is still in its swing when the shot lands at 0.08 s, so the shot
    // meets a blocked defender.
    enemy->PlayAttackAnimTest(survivor, WeaponType::Hands, nullptr);
    survivor->PlayAttackAnimTest(enemy, WeaponType::Revolver, nullptr);
    StepSeconds(0.1);
    EXPECT_TRUE(Playing(enemy) == "fight/hands/attack" || Playing(enemy) == "fight/hands/attack2") << Playing(enemy);
    EXPECT_FALSE(enemy->hitPointSpriteRendere_Gun->enabled());
}

TEST_F(AnimationControllerFightTest, WeaponViewsHangOnTheHandAndPlayTheirOwnEffects) {
    Arm(enemy, "fist");
    Arm(survivor, "desert_eagle");
    auto* gun = dynamic_cast<WeaponPrefabGun*>(survivor->actualWeapon.get());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->transform()->parent(), survivor->gunPoint.get());
    EXPECT_EQ(survivor->weaponAudioData, gun->weaponAudioData);
    EXPECT_FALSE(survivor->fightElement_Revolver->activeSelf()) << "a view replaces the weapon element";
    survivor->PlayAttackAnimTest(enemy, WeaponType::Revolver, nullptr);
    StepSeconds(0.1);
    EXPECT_TRUE(gun->muzzleFlash_Point->enabled());

    StepSeconds(1);
    Arm(survivor, "fire_axe");
    // The view is only marked for removal here, so it can still be asked. After the next frame the
    // pointer must not be used.
    EXPECT_TRUE(gun->gameObject()->IsDestroyRequested()) << "the old view goes";
    StepSeconds(kFrame);
    auto* axe = dynamic_cast<WeaponPrefabWhite*>(survivor->actualWeapon.get());
    ASSERT_NE(axe, nullptr);
    EXPECT_FALSE(axe->trailSpriteRenderer->enabled());
    survivor->PlayAttackAnimTest(enemy, WeaponType::Machete, nullptr);
    StepSeconds(0.45);
    EXPECT_TRUE(axe->trailSpriteRenderer->enabled());

    // Weapons without a view show the kind's element with the weapon's own picture.
    StepSeconds(1);
    Arm(survivor, "pickaxe");
    StepSeconds(kFrame);
    // The pickaxe has no view of its own, so the axe's view must be gone and the machete's element
    // stands in for it.
    EXPECT_EQ(survivor->actualWeapon.get(), nullptr);
    EXPECT_TRUE(survivor->fightElement_Machete->activeInHierarchy());
    EXPECT_EQ(survivor->fightElement_Machete_SR->sprite, "characters/items/pickaxe");
    EXPECT_EQ(survivor->skeletonAnimation->Skeleton()->FindSlot("weapon_right")->Attachment()->name,
              "characters/items/pickaxe");
    survivor->DisplayWeapon(false);
    EXPECT_EQ(survivor->skeletonAnimation->Skeleton()->FindSlot("weapon_right")->Attachment(), nullptr);
}

TEST_F(AnimationControllerFightTest, TheWinnerRaisesItsWeaponOrItsFists) {
    Arm(survivor, "shotgun");
    survivor->PlayWinPoseAnim();
    EXPECT_EQ(Playing(survivor), "win pose");
    EXPECT_TRUE(survivor->winPoseElement_Shotgun->activeSelf());
    EXPECT_FALSE(survivor->fightElement_Shotgun->activeSelf());
    // Changing weapons after the pose also checks that the shotgun raised earlier does not stay
    // visible beside the fists.
    Arm(survivor, "fist");
    survivor->PlayWinPoseAnim();
    EXPECT_EQ(Playing(survivor), "win pose - no weapon");
    EXPECT_FALSE(survivor->winPoseElement_Shotgun->activeSelf());
}

TEST_F(AnimationControllerFightTest, DamageFlashesRedAndShowsItsNumber) {
    struct Case {
        float damage;
        bool special;
        const char* shown;
        engine::Color color;
        float scale;
    };
    // Damage is a share of full health shown in hundredths, so 0.25 becomes "-25". A special hit
    // changes the colour and makes the number 1.2 times as large.
    for (const Case& c : {Case{0.25f, false, "-25", DamageCanvas::kDamageColor, 1.0f},
                          Case{0.4f, true, "-40", DamageCanvas::kSpecialColor, 1.2f}}) {
        enemy->ShowDamage(c.damage, c.special);
        engine::Transform* canvas = enemy->damageCanvas->transform();
        ASSERT_GT(canvas->childCount(), 0);
        // The newest number is the last child of the canvas, so that is the one read.
        auto* number = canvas->GetChild(canvas->childCount() - 1)->GetComponent<DamageText>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text->text, c.shown);
        EXPECT_EQ(number->text->color, c.color);
        EXPECT_NEAR(number->transform()->localScale().x, c.scale, 1e-4f);
        // The flash peaks at about 0.1 s and must be back to white 0.3 s later.
        StepSeconds(0.1 + kFrame);
        const engine::Color flash = enemy->skeletonAnimation->Skeleton()->GetColor();
        EXPECT_GT(flash.r, 0.95f);
        EXPECT_LT(flash.g, 0.2f) << "red at the height of the flash";
        StepSeconds(0.3);
        EXPECT_EQ(enemy->skeletonAnimation->Skeleton()->GetColor(), engine::Color::white());
        // The number must be gone before the next case adds its own.
        StepSeconds(1);
        EXPECT_EQ(canvas->childCount(), 0) << "the number goes by itself";
    }
}

TEST_F(AnimationControllerFightTest, AlertIconsPopInOnceAndPopOut) {
    survivor->EnableStunAlert(true);
    StepSeconds(0.15);
    survivor->EnableStunAlert(true);  // already showing: the pop goes on undisturbed
    // This ends 0.35 s after the first call. A pop restarted by the second call would be only 0.2
    // s old here.
    StepSeconds(0.2);
    EXPECT_TRUE(survivor->stunAlert->activeSelf());
    EXPECT_NEAR(survivor->stunAlert->transform()->localScale().x, 0.05f, 1e-4f);
    survivor->EnableStunAlert(false);
    // The icon is hidden within the call itself, with no time stepped in between.
    EXPECT_FALSE(survivor->stunAlert->activeSelf());
    survivor->EnableBashAlert(true);
    StepSeconds(0.35);
    EXPECT_NEAR(survivor->bashAlert->transform()->localScale().y, 0.05f, 1e-4f);
}

}  // namespace

// The duel: each side strikes when its weapon's cooldown runs out and deals its weapon's damage or
// the remotely configured values, buffs change damage by rounded percentages, pausing freezes the
// clocks, the end hands the result to the location, and a blow or special action whose moment comes
// after the fight has ended or after the survivor died does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/SpecialWeaponsSettings.h"
#include "game/items/SlotItem.h"
#include "tests/game/expeditions/fight/FightFixture.h"

namespace {

using testing_support::FightTest;

class FightControllerTest : public FightTest {
protected:
    void SetUp() override {
        // A survivor past the shelter tutorial can die.
        LaterRunTest::SetUp();
        engine::Analytics::SetConsent(true);
        StartLaterRun([](PlayerData& data) { data.HasFinishedTutorial = true; });
        if (HasFatalFailure()) return;
        FinishSetUp();
    }
    struct Drop {
        double at;
        float amount;
    };
    // Steps frame by frame and notes every fall of the enemy's and the survivor's health.
    void Watch(EnemyController* enemy, double seconds, std::vector<Drop>& enemyDrops, std::vector<Drop>& survivorDrops) {
        double t = 0;
        float enemyHp = enemy->GetCurrentHp(), survivorHp = Player().GetHealthAmount();
        for (; t < seconds; t += kFrame) {
            game.Step();
            const float e = enemy->GetCurrentHp(), s = Player().GetHealthAmount();
            if (e < enemyHp) enemyDrops.push_back({t, enemyHp - e});
            if (s < survivorHp) survivorDrops.push_back({t, survivorHp - s});
            enemyHp = e;
            survivorHp = s;
        }
    }
};

TEST_F(FightControllerTest, BlowsFollowTheWeaponsCooldownsAndTheRemoteValues) {
    FetchRemote(R"({"EnemiesSettings": {"Enemies": [
                      {"EnemyName": "looter", "EnemyHealth": 0.75, "MinDmg": 0.04, "MaxDmg": 0.04, "Exp": 333}]}})");
    Equip("knife");
    EnemyController* enemy = Meet("looter");
    ASSERT_EQ(location.found, 1);
    EXPECT_TRUE(location.walkerFighting);
    EXPECT_FLOAT_EQ(enemy->fullHp, 0.75f);
    EXPECT_FLOAT_EQ(fight->PlayerCooldown(), Weapon("knife")->cooldown);
    // A bare-handed enemy strikes at the pace of its "Fist".
    EXPECT_FLOAT_EQ(fight->EnemyCooldown(), Weapon("fist")->cooldown);
    EXPECT_TRUE(enemy->hpBar->activeSelf());

    std::vector<Drop> enemyDrops, survivorDrops;
    Watch(enemy, 14, enemyDrops, survivorDrops);
    // Eight knife blows of 0.1 fell the 0.75 of the remote health, one cooldown apart.
    ASSERT_EQ(enemyDrops.size(), 8u);
    for (size_t i = 0; i < enemyDrops.size(); ++i) {
        EXPECT_NEAR(enemyDrops[i].amount, i + 1 < enemyDrops.size() ? 0.1f : 0.05f, 1e-5) << i;
        if (i > 0) {
            EXPECT_NEAR(enemyDrops[i].at - enemyDrops[i - 1].at, 1.2, 2.5 * kFrame) << i;
        }
    }
    // The enemy's blows deal the remote 0.04, or twice that when it bashes.
    ASSERT_FALSE(survivorDrops.empty());
    for (const Drop& d : survivorDrops)
        EXPECT_TRUE(std::fabs(d.amount - 0.04f) < 1e-5 || std::fabs(d.amount - 0.08f) < 1e-5) << d.amount;
    // Every blow wore the knife.
    EXPECT_NEAR(EquipmentManager::instance().onHandController->weaponSlot->itemCondition,
                1 - 8 * Weapon("knife")->conditionLose, 1e-5);
    ASSERT_EQ(location.wins.size(), 1u);
    EXPECT_EQ(location.wins[0], enemy);
    EXPECT_TRUE(fight->IsFightFinished());
    EXPECT_EQ(enemy->enemyData->expFromRC, 333);
}

TEST_F(FightControllerTest, BareHandsHitWithTheRemoteBaseDamageAndTheTrainedStrength) {
    FetchRemote(R"({"PlayerSettings": {"StartHealthAmount": -1, "BaseDmgValue": 0.07}})");
    Player().trainingStrength = 0.02f;
    EnemyController* enemy = Meet("brute");
    EXPECT_NEAR(fight->GetActualPlayerDmg(), 0.09f, 1e-6);
    // No weapon in the hands: a fresh controller's 1.5 seconds.
    EXPECT_FLOAT_EQ(fight->PlayerCooldown(), 1.5f);
    const float before = enemy->GetCurrentHp();
    Seconds(2.4);
    EXPECT_NEAR(before - enemy->GetCurrentHp(), 0.09f, 1e-5);
}

TEST_F(FightControllerTest, EnemyDamageIsItsWeaponsOrADrawFromItsRangeForAFist) {
    EnemyController* poacher = Meet("poacher");  // armed with a knife, a range of 0..0
    EXPECT_FLOAT_EQ(fight->GetActualEnemyDmg(), Weapon("knife")->dmgValue);
    poacher->DeleteEnemy();
    fight->SetActualEnemy(Place("scavenger"));
    const EnemyData* scavenger = Enemy("scavenger");
    float low = 1, high = 0;
    for (int i = 0; i < 400; ++i) {
        const float d = fight->GetActualEnemyDmg();
        ASSERT_GE(d, scavenger->minDmgFromRC);
        ASSERT_LE(d, scavenger->maxDmgFromRC);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    EXPECT_LT(low, scavenger->minDmgFromRC + 0.005f);
    EXPECT_GT(high, scavenger->maxDmgFromRC - 0.005f);
}

TEST(FightBuffsTest, BuffsChangeDamageByRoundedPercentagesWithinBounds) {
    struct Case {
        float dmg;
        std::optional<Enums::BuffType> buff;
        float value;
        Enums::BuffType asked;
        float expected;
    };
    using B = Enums::BuffType;
    const Case cases[] = {
        {0.25f, B::Attack, 10, B::Attack, 0.28f},  {0.99f, B::Attack, 10, B::Attack, 1.0f},
        {0.01f, B::Attack, 10, B::Attack, 0.02f},  {0.01f, std::nullopt, 0, B::Attack, 0.01f},
        {0.2f, B::Defence, 10, B::Defence, 0.18f}, {0.2f, B::Defence, 10, B::Attack, 0.2f},
        {1.5f, std::nullopt, 0, B::SkillDamage, 1.5f}, {0.3f, B::SkillDamage, 50, B::SkillDamage, 0.45f},
    };
    for (const Case& c : cases) {
        RandomBuffTable buffs;
        if (c.buff) buffs[*c.buff].IncreaseValue = c.value;
        EXPECT_FLOAT_EQ(FightController::TryChangeDmgFromBuff(c.dmg, c.asked, buffs), c.expected)
            << c.dmg << " with " << c.value << " of kind " << (c.buff ? static_cast<int>(*c.buff) : -1);
    }
}

TEST_F(FightControllerTest, PausingFreezesBothCooldownsAndResumingGoesOnFromThere) {
    EnemyController* enemy = Meet("looter");
    Seconds(0.5);
    fight->PauseFight(true);
    const float player = fight->PlayerCooldownLeft(), foe = fight->EnemyCooldownLeft();
    const float enemyHp = enemy->GetCurrentHp(), survivorHp = Player().GetHealthAmount();
    Seconds(4);
    EXPECT_FLOAT_EQ(fight->PlayerCooldownLeft(), player);
    EXPECT_FLOAT_EQ(fight->EnemyCooldownLeft(), foe);
    EXPECT_FLOAT_EQ(enemy->GetCurrentHp(), enemyHp);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), survivorHp);
    fight->PauseFight(false);
    Seconds(0.25);
    EXPECT_NEAR(fight->PlayerCooldownLeft(), player - 0.25f, 2 * kFrame);
}

TEST_F(FightControllerTest, AFightNeverStartsWithADeadSurvivor) {
    Player().SetHealth(0);
    Meet("looter");
    EXPECT_NEAR(Player().GetHealthAmount(), 0.01f, 1e-6);
    EXPECT_TRUE(fight->IsFightStarted());
}

TEST_F(FightControllerTest, TheWinFellsTheEnemyAndTheNextWinRemovesIt) {
    Equip("shotgun");
    EnemyController* first = Meet("stray_dog");
    ASSERT_TRUE(game.StepUntil([&] { return !location.wins.empty(); }, 60 * 12));
    EXPECT_FALSE(location.walkerFighting);
    // It lies where it fell: the dog's own death, no bar, no collider for the walker.
    engine::TrackEntry* pose = first->animationController->skeletonAnimation->AnimationState()->GetCurrent(0);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->Animation()->Name(), Enemy("stray_dog")->overrideDeathAnim);
    EXPECT_FALSE(first->hpBar->activeSelf());
    EXPECT_FALSE(first->boxCollider2D->enabled());
    EXPECT_TRUE(first->art->activeInHierarchy());

    engine::Ref<EnemyController> fallen(first);
    EnemyController* second = Meet("looter");
    EXPECT_TRUE(fallen);
    ASSERT_TRUE(game.StepUntil([&] { return location.wins.size() == 2; }, 60 * 12));
    game.Step();
    EXPECT_FALSE(fallen) << "the enemy of the fight before is removed with the next win";
    EXPECT_EQ(location.wins[1], second);
}

TEST_F(FightControllerTest, ADeathIsHandedToTheLocation) {
    EnemyController* enemy = Meet("brute");
    Seconds(0.2);
    Player().SetHealth(0);
    Seconds(0.3);
    EXPECT_TRUE(fight->IsFightFinished());
    EXPECT_EQ(location.deaths, 0) << "after a short pause";
    Seconds(0.3);
    EXPECT_EQ(location.deaths, 1);
    EXPECT_TRUE(location.wins.empty());
    EXPECT_GT(enemy->GetCurrentHp(), 0);
}

// --- what comes too late ----------------------------------------------------------------------

TEST_F(FightControllerTest, AnEnemyBlowSwingingWhenTheEnemyDiesDealsNothing) {
    EnemyController* enemy = Meet("brute");
    AnimationController* foe = enemy->animationController.get();
    // Until the enemy is in mid-swing of an ordinary blow.
    ASSERT_TRUE(game.StepUntil([&] { return foe->HasPendingLanding() && !fight->IsEnemyDuringSpecialAttack(); }, 60 * 30));
    const float health = Player().GetHealthAmount();
    enemy->DoDmg(10, false);
    Seconds(2);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), health);
    EXPECT_EQ(location.wins.size(), 1u);
}

TEST_F(FightControllerTest, ASpecialActionEndingAfterTheFightHasNoEffect) {
    std::vector<SpecialItemType> used;
    int finished = 0;
    FightController::SkillUsed.Add([&](SpecialItemType t) { used.push_back(t); }, this);
    FightController::SkillStateFinished.Add([&] { ++finished; }, this);

    // A med-kit under way when the enemy falls heals nobody.
    EnemyController* enemy = Meet("looter");
    Player().SetHealth(0.5f);
    fight->UsePlayerSpecialItem(SpecialItemType::Medkit);
    ASSERT_EQ(fight->PlayerSkillInUse(), SpecialItemType::Medkit);
    Seconds(0.3);
    enemy->DoDmg(10, false);
    Seconds(2);
    EXPECT_NEAR(Player().GetHealthAmount(), 0.5f, 1e-6);
    EXPECT_TRUE(used.empty());
    // And the survivor is free to strike in the next fight.
    EXPECT_FALSE(fight->PlayerSkillInUse().has_value());

    // A bash under way when the survivor dies hurts nobody.
    EnemyController* next = Meet("brute");
    fight->UsePlayerSpecialItem(SpecialItemType::Bash);
    const float enemyHp = next->GetCurrentHp();
    Player().SetHealth(0);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(next->GetCurrentHp(), enemyHp);
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(location.deaths, 1);

    FightController::SkillUsed.RemoveOwner(this);
    FightController::SkillStateFinished.RemoveOwner(this);
}

TEST_F(FightControllerTest, ASpecialActionDuringTheFightTakesEffect) {
    std::vector<SpecialItemType> used;
    FightController::SkillUsed.Add([&](SpecialItemType t) { used.push_back(t); }, this);
    EnemyController* enemy = Meet("brute");
    Player().SetHealth(0.4f);
    fight->UsePlayerSpecialItem(SpecialItemType::Medkit);
    Seconds(1.6);
    EXPECT_GT(Player().GetHealthAmount(), 0.4f + 0.3f - 0.2f) << "healed by the med-kit, less at most a blow or two";
    const float before = enemy->GetCurrentHp();
    fight->UsePlayerSpecialItem(SpecialItemType::Bash);
    Seconds(1.2);
    EXPECT_LT(enemy->GetCurrentHp(), before);
    EXPECT_EQ(used, (std::vector<SpecialItemType>{SpecialItemType::Medkit, SpecialItemType::Bash}));
    FightController::SkillUsed.RemoveOwner(this);
}

}  // namespace

namespace {

TEST_F(FightControllerTest, AMolotovBurnsInTicksThatDriftLaterAndStopsWithItsTime) {
    // Burn ticks of the molotov: every tick interval, the tick timer dropping the rest of its frame.
    const SpecialWeaponsSettings* molotov = GameDataManager::instance().GetSpecialItemSetting(SpecialItemType::Molotov);
    ASSERT_NE(molotov, nullptr);
    Equip("knife");  // its 0.1 tells the blows from the burn's ticks
    EnemyController* enemy = Meet("heavy_brute");
    fight->SetEnemyDmgOverTime(SpecialItemType::Molotov);
    std::vector<Drop> enemyDrops, survivorDrops;
    Watch(enemy, molotov->workTime + 1, enemyDrops, survivorDrops);
    std::vector<double> ticks;
    for (const Drop& d : enemyDrops)
        if (std::fabs(d.amount - molotov->dmgOrHealthRegen) < 1e-5) ticks.push_back(d.at);
    // With a frame of 1/60 s each tick comes a frame late, so the last one falls past the burn's end.
    const int expected = static_cast<int>(molotov->workTime / (molotov->ticksTime + kFrame));
    ASSERT_EQ(static_cast<int>(ticks.size()), expected);
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i], (i + 1) * (molotov->ticksTime + kFrame), 2 * kFrame) << i;
}

TEST_F(FightControllerTest, AFlashbangDuringTheEnemysBashWarningCancelsItAndStunsTheEnemy) {
    EnemyController* enemy = Meet("brute");
    ASSERT_TRUE(game.StepUntil([&] { return fight->IsEnemyDuringSpecialAttack(); }, 60 * 120)) << "no bash came";
    ASSERT_TRUE(enemy->animationController->bashAlert->activeSelf());
    const float health = Player().GetHealthAmount();
    fight->UsePlayerSpecialItem(SpecialItemType::Flashbang);
    EXPECT_FALSE(fight->IsEnemyDuringSpecialAttack());
    EXPECT_TRUE(fight->IsEnemyStun());
    EXPECT_FLOAT_EQ(fight->EnemyStunTimeLeft(), fight->GetStunDuration());
    EXPECT_GT(fight->GetStunDuration(), 0);
    // The bash never lands, and a stunned enemy does not strike.
    Seconds(std::min(1.5, fight->GetStunDuration() - 0.1));
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), health);
}

}  // namespace

// Particle systems: play, stop and clear reach the child systems; emission by rate and bursts.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using testing_support::EngineTest;

// An eighth of a second is exact in binary, so repeated steps add up without rounding. At the
// fixture's rate of 8 per second, one step is worth one particle.
constexpr double kDt = 0.125;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* Make(const char* name, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Until this scope ends, the new component does not wake, so playOnAwake is already false
        // when it does. Without the scope it would start playing inside AddComponent, as the last
        // test shows.
        engine::Runtime::BuildScope scope;  // configured before it wakes, as a template would be
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.duration = 1.0f;
        ps->main.loop = false;
        // Half a second is four steps, which the step counts in the tests build on.
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 8.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildSystem) {
    ParticleSystem* fire = Make("fire");
    ParticleSystem* smoke = Make("smoke", fire->transform());
    EXPECT_TRUE(fire->isStopped());
    fire->Play();
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    Step(4, kDt);
    EXPECT_GT(fire->particleCount(), 0);
    EXPECT_GT(smoke->particleCount(), 0);

    fire->Stop();
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(fire->isStopped());  // its particles are still alive
    const int left = smoke->particleCount();
    Step(1, kDt);
    EXPECT_LE(smoke->particleCount(), left);  // no new ones
    // Five steps after the stop make 0.625 s, longer than the half second a particle lives, so
    // even the youngest has gone.
    Step(4, kDt);
    EXPECT_TRUE(fire->isStopped());
    EXPECT_TRUE(smoke->isStopped());
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WithoutChildrenOnlyTheSystemItself) {
    ParticleSystem* fire = Make("fire");
    ParticleSystem* smoke = Make("smoke", fire->transform());
    fire->Play(false);
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_TRUE(smoke->isStopped());
    // The child is started on its own, so the next line can show that stopping the parent alone
    // leaves it running.
    smoke->Play();
    fire->Stop(false);
    EXPECT_TRUE(smoke->isPlaying());
}

TEST_F(ParticleSystemTest, ClearAndStopAndClearEmptyTheChildrenToo) {
    ParticleSystem* fire = Make("fire");
    ParticleSystem* smoke = Make("smoke", fire->transform());
    fire->Play();
    Step(3, kDt);
    fire->Clear();
    EXPECT_EQ(fire->particleCount(), 0);
    EXPECT_EQ(smoke->particleCount(), 0);
    // Clearing removes the particles but does not stop the system; the stop with clearing below
    // does both at once.
    EXPECT_TRUE(smoke->isPlaying());
    // Lets new particles appear, so the next clearing has something to remove. Five steps in all
    // stay within the duration of one second.
    Step(2, kDt);
    fire->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(fire->isStopped());
    EXPECT_TRUE(smoke->isStopped());
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsDurationAndParticles) {
    ParticleSystem* ps = Make("puff");
    // With no steady rate, every particle counted here comes from a burst.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 20}, {0.875f, 3}};
    ps->main.maxParticles = 14;
    ps->Play();
    Step(1, kDt);
    EXPECT_EQ(ps->particleCount(), 14);  // the burst is capped by the maximum
    Step(4, kDt);
    EXPECT_EQ(ps->particleCount(), 0);  // lived their half second
    // Seven steps make 0.875 s, the time of the second burst.
    Step(2, kDt);
    EXPECT_EQ(ps->particleCount(), 3);
    Step(1, kDt);  // 1 s: the duration is over, the particles linger
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 3);
    // 1.5 s have passed. The last particles were born at 0.875 s and ended at 1.375 s, so the
    // system has nothing left to wait for.
    Step(4, kDt);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    Step(1, kDt);
    EXPECT_EQ(ps->particleCount(), 14);  // a new play starts the cycle again
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndLoopsRepeat) {
    ParticleSystem* ps = Make("sparks");
    ps->main.loop = true;
    // Longer than the test runs, so no particle dies and the count equals the number emitted over
    // two rounds of one second.
    ps->main.startLifetime = 10.0f;
    ps->Play();
    Step(16, kDt);  // two seconds at eight a second
    EXPECT_EQ(ps->particleCount(), 16);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabledAndGravityPulls) {
    GameObject* go = GameObject::Create("drip");
    // No build scope here, so the component wakes with its default settings and plays at once.
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.gravityModifier = 1;
    ps->main.startSpeed = 0;
    ps->shape.enabled = false;
    ps->Emit(1);
    ps->Play(false);
    // Emission is switched off after the play starts, so the system keeps simulating while the
    // single particle from Emit stays the only one.
    ps->emission.enabled = false;
    Step(4, kDt);
    ASSERT_EQ(ps->particleCount(), 1);
    // With no starting speed, only gravity moves the particle. Half a second at 9.81 covers about
    // 1.2 units, so the bound leaves room for the way the steps are summed.
    EXPECT_LT(ps->particles()[0].position.y, -0.5f);
}

}  // namespace

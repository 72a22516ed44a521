/*
 * Moves, emits and draws the particles of one effect. Update passes the frame's time to Simulate,
 * which ages the living particles, then walks the emission cycle through EmitBetween, which turns
 * rate and bursts into calls of Emit. The particle list is shared by all of these and kept in the
 * simulation space; DrawWorld converts it to world and then screen positions. The playing state
 * decides whether Simulate runs at all, so PlaySelf must come before particles can age or the
 * cycle can advance.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// Particles draw from sources of their own, so effects never move the game's seeded draws.
uint32_t& NextSeed() {
    static uint32_t seed = 1;
    // Registers the reset hook once, on the first call. Putting the counter back to 1 gives
    // systems built in the same order after a reset the same seeds again.
    static const bool hooked = [] {
        Runtime::AddResetHook([] { NextSeed() = 1; });
        return true;
    }();
    (void)hooked;
    return seed;
}

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()++) {}

float ParticleSystem::Draw(const MinMaxCurve& c) {
    // Equal bounds use up no random number. The bounds are sorted below because the distribution
    // requires the lower one first.
    if (c.min == c.max) return c.max;
    return std::uniform_real_distribution<float>(std::min(c.min, c.max), std::max(c.min, c.max))(rng_);
}

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World ? p : transform()->TransformPoint(p);
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(false)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (!withChildren) {
        StopSelf(behavior);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) ps->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) ps->particles_.clear();
}

void ParticleSystem::PlaySelf() {
    // A system already playing keeps its cycle time. One that is stopping starts a new cycle and
    // keeps its living particles.
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    firstStep_ = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left the state is Stopping, so Simulate still moves them until the last one
    // dies.
    state_ = particles_.empty() ? State::Stopped : State::Stopping;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        Vector3 position;
        Vector3 direction{0, 0, 1};
        if (shape.enabled) {
            std::uniform_real_distribution<float> unit(0.0f, 1.0f);
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives
            // half the radius, and that inner disc holds a quarter of the area.
            const float r = shape.radius * std::sqrt(unit(rng_));
            if (shape.shapeType == ParticleSystemShapeType::Cone) {
                const float a = unit(rng_) * 2 * Mathf::PI;
                position = {r * std::cos(a), r * std::sin(a), 0};
                // The farther out on the base, the more the particle leans away from the axis.
                const float lean = shape.radius > 0 ? (r / shape.radius) * shape.angle * Mathf::Deg2Rad : 0.0f;
                direction = {std::sin(lean) * std::cos(a), std::sin(lean) * std::sin(a), std::cos(lean)};
            } else {
                const float a = unit(rng_) * std::clamp(shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
                position = {r * std::cos(a), r * std::sin(a), 0};
                direction = {std::cos(a), std::sin(a), 0};
            }
        }
        // World particles are converted once, here, so later moves of the object do not drag them
        // along.
        if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
            position = transform()->TransformPoint(position);
            direction = transform()->TransformDirection(direction);
        }
        Particle p;
        p.position = position;
        p.velocity = direction.normalized() * Draw(main.startSpeed);
        p.lifetime = std::max(0.0f, Draw(main.startLifetime));
        p.size = Draw(main.startSize);
        const MinMaxGradient& c = main.startColor;
        p.color = c.min == c.max ? c.max : Color::Lerp(c.min, c.max, std::uniform_real_distribution<float>(0, 1)(rng_));
        particles_.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// Emission between two times of the current cycle: the rate's share and the bursts passed.
void ParticleSystem::EmitBetween(double from, double to) {
    if (!emission.enabled || to < from) return;
    // The fraction is carried between steps so that low rates still emit: at 10 per second and
    // steps of 0.016 s each adds 0.16, and the seventh reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += Draw(emission.rateOverTime) * (to - from);
    const int byRate = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= byRate;
    Emit(byRate);
    for (const Burst& b : emission.bursts) {
        // The start is excluded and the end included, so a burst on the border of two steps fires
        // once. The first step of a cycle includes its start too, or a burst at time 0 would be
        // missed.
        const bool passed = (from < b.time || (firstStep_ && from == b.time)) && b.time <= to;
        if (passed) Emit(b.count);
    }
    firstStep_ = false;
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Stopped || dt < 0) return;
    // Gravity pulls down in the world, whatever the simulation space.
    Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = Quaternion::Inverse(transform()->rotation()) * gravity;
    // Living particles move before new ones are emitted, so a new particle is first drawn at its
    // starting point with age 0.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ == State::Playing && emitting_) {
        // The lower limit keeps a zero duration from looping below without using up any time.
        const double duration = std::max(1e-3, static_cast<double>(main.duration));
        double remaining = dt;
        // One step may cross the end of a cycle: with duration 5, time 4.9 and dt 0.3 it emits for
        // 4.9 to 5, then for 0 to 0.2.
        while (emitting_) {
            const double end = std::min(duration, time_ + remaining);
            EmitBetween(time_, end);
            remaining -= end - time_;
            time_ = end;
            if (time_ < duration) break;
            if (!main.loop) {
                emitting_ = false;
                break;
            }
            time_ = 0;
            firstStep_ = true;
            // When a step ends exactly with the cycle, bursts at time 0 wait for the next step.
            if (remaining <= 0) break;
        }
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

bool ParticleSystem::IsVisible() const { return WorldRenderer::IsVisible() && !particles_.empty(); }

void ParticleSystem::DrawWorld(Painter& painter, const Camera& camera) {
    for (const Particle& p : particles_) {
        const Vector3 world = ToWorld(p.position);
        if (!WorldPass::InFront(camera, world)) continue;
        const Vector2 centre = Vector2(WorldPass::ToScreen(camera, world));
        const float half = p.size * 0.5f * WorldPass::PixelsPerUnit(camera, world);
        // Written as a negation so that a NaN size is skipped as well as zero and negative ones.
        if (!(half > 0)) continue;
        const Rect r{centre.x - half, centre.y - half, half * 2, half * 2};
        if (sprite && sprite->texture) painter.DrawTexture(*sprite->texture, sprite->rect, Quad::FromRect(r), p.color);
        else painter.FillRect(r, p.color);
    }
}

}  // namespace engine

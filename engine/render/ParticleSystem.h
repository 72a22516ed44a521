#pragma once
// A particle effect: emits particles over its duration at a rate and in bursts, from a cone or a
// circle, and draws them as tinted sprites (or squares without a sprite). Play, Stop and Clear
// reach the particle systems on the objects below too, unless told otherwise.
//
// States: stopped -> Play -> playing (emitting for `duration`, again and again when looping) ->
// Stop -> stopping (no new particles; isPlaying false) -> stopped once the last particle dies. A
// system that does not loop stops by itself once its duration is over and its particles are gone.
#include <random>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldPass.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Circle };

// A constant, or a value drawn between two constants for each particle.
struct MinMaxCurve {
    float min = 0, max = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}  // NOLINT: reads like a float
    MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
    float constant() const { return max; }
};

// A colour, or one drawn between two colours for each particle.
struct MinMaxGradient {
    Color min = Color::white(), max = Color::white();
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : min(c), max(c) {}  // NOLINT: reads like a colour
    MinMaxGradient(Color lo, Color hi) : min(lo), max(hi) {}
    Color color() const { return max; }
};

class ParticleSystem : public WorldRenderer {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        bool playOnAwake = true;  // plays whenever the system is enabled
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};  // world units
        MinMaxGradient startColor;
        float gravityModifier = 0;    // times 9.81 units/s² downwards
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};  // particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;  // off: every particle starts at the centre heading along local +z
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;  // cone: spread from local +z, degrees
        float radius = 1.0f;  // cone base or circle, in the local x-y plane
        float arc = 360.0f;   // circle: the part of the circle used, degrees
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SpritePtr sprite;  // what a particle looks like; a plain square when unset

    ParticleSystem();

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isStopped() const { return state_ == State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(time_); }  // into the current cycle
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;

private:
    enum class State { Stopped, Playing, Stopping };
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Simulate(float dt);
    void EmitBetween(double from, double to);
    float Draw(const MinMaxCurve& c);
    Vector3 ToWorld(Vector3 p) const;

    State state_ = State::Stopped;
    bool emitting_ = false;
    double time_ = 0;
    double rateCarry_ = 0;
    bool firstStep_ = true;
    std::vector<Particle> particles_;
    std::minstd_rand rng_;
};

}  // namespace engine

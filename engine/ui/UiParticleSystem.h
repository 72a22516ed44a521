#pragma once
// A particle effect inside a canvas: confetti over a panel, a burst of stars over a cell. It is a
// graphic, so it draws where its object stands among its siblings (behind the widgets after it,
// over the ones before it), in the canvas's units. Particles start at the centre of its rect, or
// anywhere along its top edge when `fromTopEdge` is set, and fall with `gravity`.
#include <random>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiParticleSystem : public Graphic {
public:
    struct Particle {
        Vector2 position;  // canvas units from the rect's centre
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 10;
        float spin = 0;    // degrees per second
        float angle = 0;
        Color color;
    };

    int burstCount = 40;             // particles emitted at once by Play
    float minSpeed = 200, maxSpeed = 600;   // canvas units per second
    float spreadDegrees = 360;      // around `directionDegrees` (0 = right, 90 = up)
    float directionDegrees = 90;
    float minLifetime = 0.8f, maxLifetime = 1.6f;
    float minSize = 10, maxSize = 22;
    float gravity = 900;             // canvas units per second², downwards
    float maxSpin = 360;
    bool fromTopEdge = false;
    bool fadeOut = true;
    bool unscaledTime = true;        // panels animate while the game is paused
    std::vector<Color> palette;      // each particle takes one; `color` when empty
    SpritePtr sprite;                // a plain square when unset

    UiParticleSystem();

    // Emits one burst (adding to particles still alive).
    void Play();
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Update() override;
    void Draw(UiDrawContext& ctx) override;

private:
    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    float Range(float lo, float hi);
};

}  // namespace engine

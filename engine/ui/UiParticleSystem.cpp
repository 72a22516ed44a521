/*
 * Simulates and draws short-lived squares or sprites on a canvas. Emit adds particles with random
 * speed, direction, size and lifetime, Update moves them and removes the expired ones, and Draw
 * turns each into a rotated quad. Positions are kept in the rect's local space and reach the
 * screen only in Draw, so moving the object carries live particles along.
 */
#include "engine/ui/UiParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The fixed seed gives each system the same random sequence, so equal settings and equal calls
// repeat the same effect.
UiParticleSystem::UiParticleSystem() : rng_(0x5eed) { raycastTarget = false; }

float UiParticleSystem::Range(float lo, float hi) {
    // Equal or reversed bounds yield the lower one, so a range can be pinned to a single value.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void UiParticleSystem::Play() { Emit(burstCount); }

void UiParticleSystem::Emit(int count) {
    const RectTransform* rt = rectTransform();
    const Rect local = rt ? rt->rect() : Rect{};
    const Vector2 centre{local.x + local.width / 2, local.y + local.height / 2};
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = fromTopEdge ? Vector2{Range(local.x, local.x + local.width), local.y + local.height} : centre;
        // Half the spread goes to either side: direction 90 with spread 60 gives angles from 60 to
        // 120 degrees.
        const float radians = (directionDegrees + Range(-spreadDegrees / 2, spreadDegrees / 2)) * 3.14159265f / 180.0f;
        const float speed = Range(minSpeed, maxSpeed);
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        p.lifetime = Range(minLifetime, maxLifetime);
        p.size = Range(minSize, maxSize);
        p.spin = Range(-maxSpin, maxSpin);
        p.angle = Range(0, 360);
        p.color = palette.empty() ? color
                                  : palette[std::uniform_int_distribution<size_t>(0, palette.size() - 1)(rng_)];
        particles_.push_back(p);
    }
}

void UiParticleSystem::Update() {
    if (particles_.empty()) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the path depends slightly on the frame time.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void UiParticleSystem::Draw(UiDrawContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt || particles_.empty()) return;
    for (const Particle& p : particles_) {
        Color c = p.color * tintColor();
        c.a *= ctx.alpha;
        // The factor 1.5 with the cap below delays the fade. An opaque particle stays solid for
        // the first third of its life, is at 0.5 after two thirds and reaches 0 at the end.
        if (fadeOut) c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) * 1.5f;
        c.a = std::min(c.a, 1.0f);
        if (c.a <= 0) continue;
        // A small square turned by its angle; the rect transform carries it onto the screen.
        const float h = p.size / 2;
        // Rotates the corners around the particle's own centre before the rect's transform
        // applies.
        const float cs = std::cos(p.angle * 3.14159265f / 180.0f), sn = std::sin(p.angle * 3.14159265f / 180.0f);
        const auto corner = [&](float x, float y) {
            return ctx.ToScreen(rt->TransformPoint(Vector3{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, 0}));
        };
        const Quad q{{corner(-h, -h), corner(-h, h), corner(h, h), corner(h, -h)}};
        if (sprite && sprite->texture) ctx.painter.DrawTexture(*sprite->texture, sprite->rect, q, c, paintMode());
        else ctx.painter.FillQuad(q, c);
    }
}

}  // namespace engine

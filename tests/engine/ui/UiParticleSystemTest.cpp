// Particles inside a canvas: a burst lives its lifetime, and draws in its place among the
// widgets: over the ones before it and under the ones after it.
#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticleSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;

class UiParticleSystemTest : public ui_test::UiFixture {
protected:
    engine::Image* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size, Color color) {
        auto* img = Make(name, root(), at, size)->gameObject()->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }
    // A burst that stays where it starts: big, slow-dying squares at the rect's centre.
    engine::UiParticleSystem* StillBurst(engine::Vector2 at) {
        auto* burst = Make("Burst", root(), at, {20, 20})->gameObject()->AddComponent<engine::UiParticleSystem>();
        burst->burstCount = 12;
        burst->minSpeed = burst->maxSpeed = 0;
        burst->gravity = 0;
        burst->maxSpin = 0;
        burst->minSize = burst->maxSize = 30;
        burst->minLifetime = burst->maxLifetime = 1;
        burst->fadeOut = false;
        burst->color = Color::FromRgba8(255, 0, 0);
        return burst;
    }
    uint32_t RedAt(int x, int yFromBottom) {
        Step();
        painter.Resize(engine::Screen::width(), engine::Screen::height());
        engine::FrameRenderer::Render(painter);
        return painter.PixelAt(x, painter.height() - 1 - yFromBottom) >> 24;
    }
    engine::Painter painter{1, 1};
};

TEST_F(UiParticleSystemTest, ABurstLivesItsLifetimeAndThenIsGone) {
    engine::UiParticleSystem* burst = StillBurst({100, 100});
    burst->Play();
    EXPECT_EQ(burst->particleCount(), 12);
    Step(30);
    EXPECT_EQ(burst->particleCount(), 12);
    Step(36);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(UiParticleSystemTest, ParticlesDrawOverTheWidgetsBeforeThemAndUnderTheOnesAfter) {
    Box("Behind", {0, 0}, {400, 300}, Color::FromRgba8(0, 0, 255));
    engine::UiParticleSystem* burst = StillBurst({100, 100});
    burst->Play();
    EXPECT_GT(RedAt(110, 110), 200u);  // over the blue behind it
    Box("InFront", {100, 100}, {20, 20}, Color::FromRgba8(0, 255, 0));
    EXPECT_LT(RedAt(110, 110), 50u);   // under the green one made after it
    EXPECT_GT(RedAt(96, 96), 200u);    // its edge still shows around that one
}

}  // namespace

// Easing curves: every curve starts at 0 and ends at 1; the shapes in between are the usual ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::Easing;

// Samples Easing::Evaluate and compares it with what each curve must give: fixed ends for all of
// them, known points for some, and values outside 0 to 1 for the back and elastic ones. The loop
// walks the enum by number, so Unset must stay first and InOutBounce last; a curve added after
// InOutBounce would not be checked.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << "ease " << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << "ease " << e;
        // Just inside the ends the curves are continuous, not a jump.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f) << "ease " << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << "ease " << e;
    }
}

TEST(EaseTest, KnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 *
    // 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first landing
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease);
}

TEST(EaseTest, BackAndElasticOvershoot) {
    // The usual back curve is t * t * ((s + 1) * t - s); an overshoot s of 3 gives 0.04 * (0.8 -
    // 3) = -0.088 at t = 0.2.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    float peak = 0;
    // Takes the highest of 99 samples, so the test does not depend on where the curve peaks.
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.0f);
    // A larger overshoot swings further back.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f, 3.0f), Easing::Evaluate(Ease::InBack, 0.2f));
}

}  // namespace

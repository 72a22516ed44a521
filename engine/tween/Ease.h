#pragma once
// The standard easing curves, evaluated over a normalised time 0..1.
namespace engine {

enum class Ease {
    Unset,  // the library's default (OutQuad for tweens, Linear for sequences)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;  // Back overshoot, Elastic amplitude
    static constexpr float DefaultPeriod = 0.0f;         // Elastic: 0 picks the usual 0.3 (0.45 in-out)

    // The eased value of t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every curve; Back and
    // Elastic overshoot in between.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot,
                          float period = DefaultPeriod);
};

}  // namespace engine

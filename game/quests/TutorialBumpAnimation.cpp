/*
 * Pulses the target's scale on a timer that runs from 0 to 2: the first half eases from start to
 * end scale, the second eases back.
 */
#include "game/quests/TutorialBumpAnimation.h"

#include "engine/runtime/Time.h"

void TutorialBumpAnimation::Update() {
    const auto eased = [this](float t) { return engine::Mathf::Clamp01(HelpFunc::GetValueFor(function, t)); };
    if (animTarget) {
        if (animTimer <= 1) {
            animTarget->setLocalScale(startScale_Anim + (endScale_Anim - startScale_Anim) * eased(animTimer));
        } else if (animTimer <= 2) {
            // Timer 1.25 feeds 0.25 to the easing, a quarter into the way back.
            animTarget->setLocalScale(endScale_Anim + (startScale_Anim - endScale_Anim) * eased(animTimer - 1));
        }
    }
    if (animTimer > 2) animTimer = 0;
    animTimer += engine::Time::deltaTime() * animSpeed;
}

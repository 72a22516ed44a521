/*
 * Slides the arrow's graphic one way on a timer: up to 1 it moves from start to end, until 1 +
 * backDelay it is hidden, and after that it reappears at the start with the timer at zero.
 * Enabling the object restarts the slide, and the shared HideAllArrow event switches the whole
 * object off.
 */
#include "game/quests/TutorialArrowAnimator.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/quests/Tutorial.h"

// Subscribed here and removed only in OnDestroy, so the listener stays registered while the arrow
// is switched off.
void TutorialArrowAnimator::Awake() { Tutorial::HideAllArrow.Add([this] { OnHideArrow(); }, this); }

void TutorialArrowAnimator::OnDestroy() { Tutorial::HideAllArrow.RemoveOwner(this); }

void TutorialArrowAnimator::BackToStart() {
    if (animTarget && startPos_Anim) animTarget->setPosition(startPos_Anim->position());
    animTimer = 0;
}

void TutorialArrowAnimator::OnEnable() { BackToStart(); }

void TutorialArrowAnimator::Start() {
    BackToStart();
    if (hideOnStart) OnHideArrow();
}

void TutorialArrowAnimator::Update() { ArrowAnimationFromStartToEnd_Teleport(); }

void TutorialArrowAnimator::OnHideArrow() { gameObject()->SetActive(false); }

void TutorialArrowAnimator::SetTarget(engine::Transform* target) {
    targetPos = target;
    isTargetSet = true;
}

void TutorialArrowAnimator::ArrowAnimationFromStartToEnd_Teleport() {
    if (animTarget && startPos_Anim && endPos_Anim) {
        const engine::Vector3 start = startPos_Anim->position();
        const engine::Vector3 end = endPos_Anim->position();
        if (animTimer <= 1) {
            const float t = engine::Mathf::Clamp01(HelpFunc::GetValueFor(function, animTimer));
            // With plain linear easing, timer 0.25 would put the graphic a quarter of the way
            // along.
            animTarget->setPosition(start + (end - start) * t);
        } else if (animTimer <= 1 + backDelay) {
            // The flag limits the switch-off to the first frame of the pause.
            if (isDisplay) {
                animTarget->gameObject()->SetActive(false);
                isDisplay = false;
            }
        } else {
            animTarget->setPosition(start);
            animTarget->gameObject()->SetActive(true);
            isDisplay = true;
            animTimer = 0;
        }
    }
    animTimer += engine::Time::deltaTime() * animSpeed;
    if (isTargetSet && targetPos) transform()->setPosition(targetPos->position() + targetOffset);
}

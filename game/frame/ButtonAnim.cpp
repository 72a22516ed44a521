/*
 * Start works out the resting and enlarged scales and subscribes to the button on the same object;
 * each click then hands both scales to a single pop routine.
 */
#include "game/frame/ButtonAnim.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/HelpAnimFunc.h"

void ButtonAnim::Start() {
    // Read once, before any pop, so a click in mid-pop can't take a half-grown scale as the
    // resting one.
    initScale = transform()->localScale();
    const float grow = set ? set->increaseScale : 0.0f;
    targetScale = initScale + engine::Vector3{grow, grow, grow};
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { ButtonPop(); }, this);
}

void ButtonAnim::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListenersOf(this);
}

void ButtonAnim::ButtonPop() {
    if (!gameObject()->activeInHierarchy()) return;
    if (pop_) StopCoroutine(pop_);
    pop_ = StartCoroutine(HelpAnimFunc::PopScale(transform(), initScale, targetScale, set ? set->animSpeed : 0.0f));
}

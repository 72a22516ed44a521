#include "game/frame/DisappearingImageTypeAnim.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/HelpFunc.h"

void DisappearingImageTypeAnim::Init(const engine::Image& image, const engine::RectTransform* copyRectTransform,
                                     engine::Transform* parent, float moveDistance) {
    gameObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, false);
    if (myImage) {
        myImage->sprite = image.sprite;
        myImage->color = image.color;
    }
    if (myRectTransform) {
        myRectTransform->setAnchoredPosition({0, 0});
        if (copyRectTransform) myRectTransform->setSizeDelta(copyRectTransform->rect().size());
    }
    startPos = transform()->position();
    endPos = startPos + engine::Vector3{0, moveDistance, 0};
    startColor = image.color;
    targetColor = startColor.WithAlpha(0);
    movePercent = 0;
}

bool DisappearingImageTypeAnim::Step() {
    movePercent += engine::Time::deltaTime() * moveSpeed;
    if (movePercent >= 1) {
        gameObject()->SetActive(false);
        return false;
    }
    transform()->setPosition(engine::Vector3::Lerp(startPos, endPos, movePercent));
    const float fade = std::clamp(HelpFunc::EaseInOutCirc(movePercent), 0.0f, 1.0f);
    if (myImage) myImage->color = engine::Color::Lerp(startColor, targetColor, fade);
    return true;
}

#include "game/frame/DisappearingTextTypeAnim.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/HelpFunc.h"

void DisappearingTextTypeAnim::Init(const std::string& textValue, engine::Color color, const engine::Text& model,
                                    engine::Transform* parent, float moveDistance) {
    gameObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, false);
    if (myText) {
        myText->fontStyle = model.fontStyle;
        myText->fontSize = static_cast<int>(std::floor(static_cast<float>(model.fontSize) * 1.5f));
        myText->alignment = engine::TextAnchor::MiddleCenter;
        myText->text = textValue;
        myText->color = color;
    }
    if (myRectTransform) {
        myRectTransform->setAnchoredPosition({0, 0});
        myRectTransform->setSizeDelta({400, 100});
    }
    startPos = transform()->position();
    endPos = startPos + engine::Vector3{0, moveDistance, 0};
    startColor = color;
    targetColor = color.WithAlpha(0);
    movePercent = 0;
}

bool DisappearingTextTypeAnim::Step() {
    movePercent += engine::Time::deltaTime() * moveSpeed;
    if (movePercent >= 1) {
        gameObject()->SetActive(false);
        return false;
    }
    transform()->setPosition(engine::Vector3::Lerp(startPos, endPos, movePercent));
    const float fade = std::clamp(HelpFunc::EaseInOutCirc(movePercent), 0.0f, 1.0f);
    if (myText) myText->color = engine::Color::Lerp(startColor, targetColor, fade);
    return true;
}

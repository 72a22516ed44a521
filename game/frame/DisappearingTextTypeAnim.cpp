/*
 * Init sets up the text and its box before Begin starts the inherited rise and fade, which Step
 * then advances frame by frame.
 */
#include "game/frame/DisappearingTextTypeAnim.h"

#include <cmath>

#include "engine/runtime/GameObject.h"

void DisappearingTextTypeAnim::Init(const std::string& textValue, engine::Color color, const engine::Text& model,
                                    engine::Transform* parent, float moveDistance) {
    gameObject()->SetActive(true);
    if (parent) transform()->SetParent(parent, false);
    if (myText) {
        myText->fontStyle = model.fontStyle;
        // Rounded down to a whole size: a model size of 25 gives 37.5 and so 37.
        myText->fontSize = static_cast<int>(std::floor(static_cast<float>(model.fontSize) * 1.5f));
        myText->alignment = engine::TextAnchor::MiddleCenter;
        myText->text = textValue;
        myText->color = color;
    }
    if (myRectTransform) {
        myRectTransform->setAnchoredPosition({0, 0});
        // A fixed box, whatever the length of the text or the size of the model.
        myRectTransform->setSizeDelta({400, 100});
    }
    Begin(color, moveDistance);
}

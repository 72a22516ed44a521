/*
 * Init shows the object, copies the source's look and size, and hands over to the inherited
 * animation through Begin; Step then has to be called each frame.
 */
#include "game/frame/DisappearingImageTypeAnim.h"

#include "engine/runtime/GameObject.h"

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
        // Uses the source's actual rectangle, because a size delta alone depends on the anchors.
        if (copyRectTransform) myRectTransform->setSizeDelta(copyRectTransform->rect().size());
    }
    Begin(image.color, moveDistance);
}

#include "game/towerdefense/DamageText.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void DamageText::Show(const std::string& value, engine::Color color) {
    if (text) {
        text->text = value;
        text->color = color;
    }
    if (shadow) shadow->text = value;
}

void DamageText::Start() {
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale();
    // A short pop at full size, then the rise; both eased so the number reads before it drifts off.
    t->setLocalScale(scale * 1.35f);
    engine::Tweens::Scale(t, scale, 0.18f).SetEase(engine::Ease::OutBack);
    engine::Tweens::LocalMoveY(t, t->localPosition().y + rise, lifetime).SetEase(engine::Ease::OutCubic);
    if (engine::CanvasGroup* g = group.get())
        engine::UiTweens::Fade(g, 0, lifetime - fadeDelay).SetDelay(fadeDelay).SetEase(engine::Ease::InQuad);
    engine::Object::Destroy(gameObject(), lifetime);
}

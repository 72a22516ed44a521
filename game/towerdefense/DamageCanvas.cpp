/*
 * Creates a damage number from a template and sets its value, colour and size.
 */
#include "game/towerdefense/DamageCanvas.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Text.h"
#include "game/towerdefense/DamageText.h"

void DamageCanvas::ShowDamage(int damage, bool special) {
    engine::GameObject* copy = engine::Templates::Instantiate(damageText, transform(), transform()->position());
    if (!copy) return;
    const std::string value = fmt::format("{0}", damage);
    const engine::Color color = special ? kSpecialColor : kDamageColor;
    // DamageText sets its shadow along with the number; a template without it gets only its first
    // text filled, inactive children included.
    if (auto* number = copy->GetComponent<DamageText>()) {
        number->Show(value, color);
    } else if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
        text->text = value;
        text->color = color;
    }
    // Multiplies the template's own scale. DamageText::Start takes the scale it finds as the
    // resting size, so this must be set before it runs.
    if (special) copy->transform()->setLocalScale(copy->transform()->localScale() * 1.2f);
}

#pragma once
// The canvas over a character that shows the damage it takes: each number is a copy of the
// damage-text template made under the canvas at its position; what the copy does afterwards
// (rising, fading, going away) is its own business (DamageText).
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

class DamageCanvas : public engine::Component {
public:
    static constexpr engine::Color kDamageColor{1, 0, 0, 1};
    static constexpr engine::Color kSpecialColor{1, 0.6f, 0, 1};

    // The object template of one number: a DamageText, or else its first text shows the value.
    std::string damageText;

    // Shows the integer as "{0}" formats it: red, or orange and 1.2 times larger when special.
    void ShowDamage(int damage, bool special);
};

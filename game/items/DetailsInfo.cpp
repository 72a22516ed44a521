/*
 * Lights a row of icons against a stat's scale, choosing the sprite pair and the maximum by the
 * stat's type.
 */
#include "game/items/DetailsInfo.h"

#include "game/frame/data/GameSettings.h"

void DetailsInfo::Display(bool value) {
    if (detailsHolder) detailsHolder->SetActive(value);
}

void DetailsInfo::DisplayInfo(float percent, DetailsInfoType type, float fieldsCount) {
    const GameSettings* settings = GameSettings::Instance();
    float max = 0;
    engine::SpritePtr on, off;
    switch (type) {
    case DetailsInfoType::Food: max = settings ? settings->maxFoodValue : 1, on = foodActiv, off = foodUnactiv; break;
    case DetailsInfoType::Shield: max = settings ? settings->maxShieldValue : 1, on = shieldActiv, off = shieldUnactiv; break;
    case DetailsInfoType::Ammo: max = settings ? settings->maxAmmoValue : 1, on = ammoActiv, off = ammoUnactiv; break;
    case DetailsInfoType::Health: max = settings ? settings->maxHealthValue : 1, on = healthActiv, off = healthUnactiv; break;
    }
    // percent is on the scale of max, not a fraction of it: with max 100 and 5 fields the step is
    // 20, so 45 lights three icons and exactly 40 lights two, as the comparison is strict.
    const float step = fieldsCount > 0 ? max / fieldsCount : 0.2f;
    for (size_t i = 0; i < imagesIcons.size(); ++i) {
        engine::Image* icon = imagesIcons[i].get();
        if (!icon) continue;
        icon->sprite = percent > static_cast<float>(i) * step ? on : off;
        icon->SetNativeSize();
    }
}

/*
 * Runs one visit to the buff panel, from the offer to the way out. Enabling the panel draws an
 * offer through the logic that Awake set up, and the draw writes kind and model into each button
 * it reaches. A tap sends that stored pair back to the logic, so the buff applied is the one the
 * button was filled with. Tapping and declining both end in Leave, while a rewarded advertisement
 * redraws and keeps the panel open.
 */
#include "game/expeditions/buffs/BuffPanelController.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/buffs/BuffButtonController.h"
#include "game/expeditions/buffs/BuffLogic.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAnalyticsManager.h"

void BuffPanelController::Awake() {
    // Logic handed in through SetBuffLogic before this point is kept; the default one is built
    // from the expedition settings when there is none.
    if (!_buffLogic) _buffLogic = std::make_unique<BuffLogic>(ExpeditionsManager::instance().BuffSettings);
    for (const engine::Ref<BuffButtonController>& button : _buttons) {
        if (!button || !button->button) continue;
        // The listener outlives this loop, so it holds its own Ref by value and checks that the
        // button still exists when tapped.
        engine::Ref<BuffButtonController> target = button;
        button->button->onClick.AddListener([this, target] {
            if (target) ButtonClick(target.get());
        });
    }
}

void BuffPanelController::OnEnable() { GenerateRandomBuffs(); }

void BuffPanelController::GenerateRandomBuffs() {
    if (!_buffLogic) return;
    _listOfRandomBuffs = _buffLogic->GetRandomBuffs();
    // With fewer kinds left than buttons, the buttons without an offer keep what they showed.
    for (size_t i = 0; i < _listOfRandomBuffs.size() && i < _buttons.size(); ++i) {
        BuffButtonController* button = _buttons[i].get();
        if (!button) continue;
        const auto& [kind, buff] = _listOfRandomBuffs[i];
        button->BuffTypeModel = {kind, buff};
        // A kind without a sprite here leaves the button's current picture in place.
        if (const std::string* sprite = SpriteOf(kind); sprite && button->BuffImage)
            button->BuffImage->sprite = engine::Sprites::Get(*sprite);
        if (button->BuffText) button->BuffText->text = BuffLogic::RewardText(buff);
        if (button->DescriptionBuffText) button->DescriptionBuffText->text = buff.UiDescription;
        if (button->BackgroundBaffImage) button->BackgroundBaffImage->color = ColorOf(buff.BuffQuality);
    }
}

void BuffPanelController::ButtonClick(BuffButtonController* button) {
    // A button still at None has no offer to take, so the tap neither applies a reward nor closes
    // the panel.
    if (!button || !_buffLogic || button->BuffTypeModel.first == Enums::BuffType::None) return;
    _buffLogic->ApplyReward(button->BuffTypeModel.first, button->BuffTypeModel.second);
    GameAnalyticsManager::instance().SendBuffPicked(Enums::ToString(button->BuffTypeModel.first));
    Leave();
}

void BuffPanelController::RegenerateBufsCommand() {
    AdsManager& ads = AdsManager::instance();
    engine::Ref<BuffPanelController> self = this;
    // The reward handler is set before the advertisement is requested, and its Ref lets it do
    // nothing if the panel has been destroyed meanwhile.
    ads.OnRewardSucces([self] {
        if (self) self->GenerateRandomBuffs();
    });
    ads.ShowRewardAd("RegenerateBuff");
}

void BuffPanelController::AcceptCommand() { Leave(); }

void BuffPanelController::Leave() {
    LocationController* run = ExpeditionsManager::instance().actualLocationController.get();
    // The run's interface is put back to exploring before the end info is tried. Without a run,
    // the panel still closes.
    if (run && run->location_UI) run->location_UI->ExploreSetup();
    if (run) run->TryDisplayEndInfo();
    gameObject()->SetActive(false);
}

const std::string* BuffPanelController::SpriteOf(Enums::BuffType kind) const {
    switch (kind) {
    case Enums::BuffType::Attack: return &_attackSprite;
    case Enums::BuffType::Defence: return &_defenceSprite;
    case Enums::BuffType::ResourcesGather: return &_resourcesGatherSprite;
    case Enums::BuffType::SkillDamage: return &_skillDamageSprite;
    case Enums::BuffType::MaxAmmoCapacity: return &_maxAmmoCapacitySprite;
    case Enums::BuffType::SkillCooldownReduction: return &_skillCooldownReductionSprite;
    default: return nullptr;
    }
}

engine::Color BuffPanelController::ColorOf(Enums::BuffQuality quality) const {
    switch (quality) {
    case Enums::BuffQuality::Epic: return _epicColor;
    case Enums::BuffQuality::Legendary: return _legendaryColor;
    default: return _normalColor;
    }
}

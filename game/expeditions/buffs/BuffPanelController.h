#pragma once
// The buff giver's panel: three buttons, each offering a buff of another kind; a tap takes that
// buff for the rest of the visit, the advertisement button draws a new offer, and the leave button
// goes on without a buff.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/expeditions/buffs/IBuffLogic.h"

class BuffButtonController;

class BuffPanelController : public engine::Component {
public:
    engine::Color _normalColor, _epicColor, _legendaryColor;
    std::string _attackSprite, _defenceSprite, _resourcesGatherSprite, _skillDamageSprite, _maxAmmoCapacitySprite,
        _skillCooldownReductionSprite;
    std::vector<engine::Ref<BuffButtonController>> _buttons;

    void Awake() override;
    void OnEnable() override;

    void GenerateRandomBuffs();
    void ButtonClick(BuffButtonController* button);
    void RegenerateBufsCommand();
    void AcceptCommand();

    const BuffOffer& OfferShown() const { return _listOfRandomBuffs; }
    // Tests give the panel a draw of their own.
    void SetBuffLogic(std::unique_ptr<IBuffLogic> logic) { _buffLogic = std::move(logic); }

private:
    void Leave();
    const std::string* SpriteOf(Enums::BuffType kind) const;
    engine::Color ColorOf(Enums::BuffQuality quality) const;
    std::unique_ptr<IBuffLogic> _buffLogic;
    BuffOffer _listOfRandomBuffs;
};

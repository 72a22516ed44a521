/*
 * Fills two buttons with loot boxes from a generator and opens the one the player taps. AddLoots
 * stores the generator and draws, and a rewarded advertisement draws again from the same
 * generator. Each draw first removes the previous boxes and pictures, then instantiates the new
 * prefabs under the buttons and shows them as UI images, since their world renderers are switched
 * off. Tapping one button hides the other before its box is opened, and disabling the panel
 * destroys what is left.
 */
#include "game/expeditions/choice/ChoiceRoomPanelController.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/choice/IRandomChoiceGenerator.h"
#include "game/frame/data/LootData.h"
#include "game/services/AdsManager.h"

namespace {

constexpr const char* kPictureName = "BoxPicture";

constexpr const char* kCountName = "Count";

// The button's count label, written for a resource box.
engine::Text* CaptionOf(engine::Button* button) {
    engine::Transform* label = button ? button->transform()->Find(kCountName) : nullptr;
    return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void ChoiceRoomPanelController::OnEnable() {
    // A choice made earlier has hidden the other button, so both are shown again whenever the
    // panel opens.
    if (_firstButton) _firstButton->gameObject()->SetActive(true);
    if (_secondButton) _secondButton->gameObject()->SetActive(true);
}

void ChoiceRoomPanelController::OnDisable() { DestroyItems(); }

void ChoiceRoomPanelController::AddLoots(IRandomChoiceGenerator* generator) {
    // Held as a plain pointer and not owned: the generator must stay alive as long as a redraw can
    // be requested.
    _randomChoiceGenerator = generator;
    GenerateRandomLoots();
}

void ChoiceRoomPanelController::GenerateRandomLoots() {
    DestroyItems();
    // Only resource boxes write a count, so an old caption would otherwise stay beside a box that
    // has none.
    for (engine::Button* button : {_firstButton.get(), _secondButton.get()})
        if (engine::Text* caption = CaptionOf(button)) caption->text.clear();
    if (!_randomChoiceGenerator) return;
    const auto [first, second] = _randomChoiceGenerator->GetTwoRandomLootBoxData();
    _item1 = InstantitateLoot(first, _firstButton.get());
    _item2 = InstantitateLoot(second, _secondButton.get());
}

LootBox* ChoiceRoomPanelController::InstantitateLoot(const LootBoxData* definition, engine::Button* button) {
    if (!definition || !button) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(definition->lootBox_Prefab, button->transform());
    LootBox* box = object ? object->GetComponent<LootBox>() : nullptr;
    // A prefab without a LootBox cannot be opened, so its instance is destroyed at once and not
    // left as a stray child of the button.
    if (!box) {
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    // The box lives in the panel, not in the world: the walker must not find it and its puff has
    // no ground to rise from.
    if (box->boxColider) box->boxColider->setEnabled(false);
    if (box->shineParticle) box->shineParticle->SetActive(false);
    box->poofParticleParitcle.clear();
    // SetCount reads the first drop row without checking it, so it depends on this test having
    // found a row with an item.
    const bool resource = box->IsResource && !definition->dropItems.empty() && definition->dropItems.front().item;
    engine::SpritePtr picture;
    // A resource shows its item's icon; another box lends the sprite of its own renderer, which is
    // then switched off because the UI image below takes over.
    if (resource) picture = engine::Sprites::Get(definition->dropItems.front().item->icon);
    else if (box->spriteRenderer) picture = box->spriteRenderer->sprite;
    if (box->spriteRenderer) box->spriteRenderer->setEnabled(false);
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>(kPictureName, button->transform());
    auto* rect = static_cast<engine::RectTransform*>(holder->transform());
    // The layout is copied from the reference rectangle, so both buttons place their pictures
    // alike.
    if (_imageRectTransform) {
        rect->setAnchorMin(_imageRectTransform->anchorMin());
        rect->setAnchorMax(_imageRectTransform->anchorMax());
        rect->setLocalScale(_imageRectTransform->localScale());
        rect->setSizeDelta(_imageRectTransform->sizeDelta());
        rect->setAnchoredPosition(_imageRectTransform->anchoredPosition());
    }
    auto* image = holder->AddComponent<engine::Image>();
    image->sprite = picture;
    image->preserveAspect = true;
    // The picture lies over the button, and as a raycast target it would catch taps meant for the
    // button.
    image->raycastTarget = false;
    if (resource) SetCount(button, definition, box);
    box->data = definition;
    return box;
}

void ChoiceRoomPanelController::SetCount(engine::Button* button, const LootBoxData* definition, LootBox* box) {
    engine::Text* caption = CaptionOf(button);
    // The new picture was added as the last child, so the shadow and then the caption are moved
    // behind it in the sibling order. The final order is picture, shadow, caption, which draws the
    // text on top.
    if (engine::Transform* shadow = button->transform()->Find(std::string(kCountName) + "Shadow"))
        shadow->SetAsLastSibling();
    if (caption) caption->transform()->SetAsLastSibling();
    const LocationItemData& row = definition->dropItems.front();
    const int count = engine::Random::Range(row.minDropAmount, row.maxDropAmount);
    // The rolled amount goes to the box as well as the label, so a caption of "x3" stands for a
    // box whose ResourcesNumber is 3.
    box->ResourcesNumber = count;
    if (caption) caption->text = fmt::format("x{0}", count);
}

void ChoiceRoomPanelController::FirstButtonCommand() {
    if (_secondButton) _secondButton->gameObject()->SetActive(false);
    Open(_item1.get());
}

void ChoiceRoomPanelController::SecondButtonCommand() {
    if (_firstButton) _firstButton->gameObject()->SetActive(false);
    Open(_item2.get());
}

void ChoiceRoomPanelController::Open(LootBox* box) {
    if (box) box->OnClickLootBox();
}

void ChoiceRoomPanelController::RegenerateLootsCommand() {
    AdsManager& ads = AdsManager::instance();
    engine::Ref<ChoiceRoomPanelController> self = this;
    // The panel may be gone when the reward arrives, so the handler holds a Ref and checks it.
    ads.OnRewardSucces([self] {
        if (self) self->GenerateRandomLoots();
    });
    ads.ShowRewardAd("RegenerateLoots");
}

void ChoiceRoomPanelController::DestroyItems() {
    for (engine::Ref<LootBox>* item : {&_item1, &_item2}) {
        if (*item) engine::Object::Destroy((*item)->gameObject());
        *item = nullptr;
    }
    // Pictures are children of the buttons and not of the boxes, so destroying a box leaves its
    // picture behind; they are found by name here.
    for (engine::Button* button : {_firstButton.get(), _secondButton.get()}) {
        if (!button) continue;
        engine::Transform* holder = button->transform();
        // Walking backwards keeps the remaining indices valid even when a child is removed from
        // the list during the loop.
        for (int i = holder->childCount() - 1; i >= 0; --i)
            if (holder->GetChild(i)->gameObject()->name() == kPictureName)
                engine::Object::Destroy(holder->GetChild(i)->gameObject());
    }
}

/*
 * Lets the player choose an amount of one stack and then either hands that amount to a callback or
 * removes spoiled units. SetPanel has to come first: it stores the slot, the callback, the mode
 * and the details panel that the click and slider handlers work with. actualValue carries the
 * chosen amount from the slider to the prediction and to the final click.
 */
#include "game/items/TakeCountPanel.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/SlotItem.h"

namespace {

void PlayClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void Write(engine::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void TakeCountPanel::Start() { DisplayPanel(false); }

void TakeCountPanel::DisplayPanel(bool value) {
    if (panel) panel->SetActive(value);
}

void TakeCountPanel::SetPanel(bool useMode, SlotItem* slot, std::function<void(int, SlotItem*)> onUse,
                              ItemDetails_UI* details) {
    useMode_ = useMode;
    currentSlotItem = slot;
    itemDetails_UI = details;
    onUseClick = std::move(onUse);
    const int count = slot ? slot->ItemsCount() : 0;
    minValue = 0;
    maxValue = count;
    actualValue = 1;
    Write(minCount.get(), 0);
    Write(maxCount.get(), count);
    Write(actualCount.get(), 1);
    if (iconHolder && slot && slot->holdItem) iconHolder->sprite = engine::Sprites::Get(slot->holdItem->icon);
    if (slider) {
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(count);
        // Set without notifying, so that OnSliderChange doesn't run in the middle of the setup;
        // Predict is called once at the end instead.
        slider->SetValueWithoutNotify(1);
    }
    if (useButton) useButton->SetActive(useMode);
    if (destroyButton) destroyButton->SetActive(!useMode);
    DisplayPanel(true);
    Predict();
}

void TakeCountPanel::Predict() {
    ItemDetails_UI* details = itemDetails_UI.get();
    SlotItem* slot = currentSlotItem.get();
    if (!details || !slot) return;
    // In use mode the details get the chosen amount and the stack's condition. In destroy mode
    // nothing is consumed, so both are passed as zero.
    if (useMode_) details->DisplayDetailsInfoFor(slot->holdItem, actualValue, slot->itemCondition);
    else details->DisplayDetailsInfoFor(slot->holdItem, 0, 0);
}

void TakeCountPanel::OnSliderChange() {
    // Slider events that arrive before SetPanel has supplied a slot and a details panel are
    // ignored.
    if (!itemDetails_UI || !currentSlotItem) return;
    actualValue = slider ? static_cast<int>(slider->value()) : actualValue;
    Write(actualCount.get(), actualValue);
    Predict();
}

void TakeCountPanel::RemoveSpoiledFood(SlotItem* slot) {
    if (!slot) return;
    // Goes through the details panel when there is one, otherwise straight to the equipment
    // manager. Either way actualValue units are removed.
    if (ItemDetails_UI* details = itemDetails_UI.get()) details->RemoveFromActual(slot, actualValue);
    else EquipmentManager::instance().RemovItemFromSlot(slot, actualValue);
}

void TakeCountPanel::OnUseClick() {
    PlayClick();
    ItemDetails_UI* details = itemDetails_UI.get();
    SlotItem* actual = details ? details->ActualItem() : currentSlotItem.get();
    // A condition of zero or less bypasses the callback: with 3 chosen, 3 units are removed and
    // onUseClick isn't called. The condition is read from the item the details panel shows, or
    // from the current slot when there is no such panel.
    if (actual && actual->itemCondition <= 0) RemoveSpoiledFood(currentSlotItem.get());
    else if (onUseClick) onUseClick(actualValue, currentSlotItem.get());
    DisplayPanel(false);
    if (details) details->ClosePanel();
}

void TakeCountPanel::OnCancelClick() {
    PlayClick();
    DisplayPanel(false);
    if (ItemDetails_UI* details = itemDetails_UI.get()) details->ClosePanel();
}

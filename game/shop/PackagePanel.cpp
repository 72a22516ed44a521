/*
 * Shows and hides a package window with its dark background, plays the opening swell, and keeps
 * the content rows. Derived windows add rows through AddRow, and TravelItemsAnim later reads the
 * same list to send the items off from where their rows stand. The flight therefore needs the rows
 * to have been built first. The opening animation runs as a coroutine whose handle is kept, so
 * that a new opening can replace it.
 */
#include "game/shop/PackagePanel.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/AudioManager.h"
#include "game/items/EquipmentManager.h"
#include "game/shelter/SheltersManager.h"

void PackagePanel::OpenPanel() {
    if (myPanel) myPanel->SetActive(true);
    if (darkBackground) darkBackground->SetActive(true);
    // Stops a swell still running from an earlier opening, so that two coroutines don't both set
    // the target's scale.
    if (openAnim_) StopCoroutine(openAnim_);
    openAnim_ = StartCoroutine(OpenAnim());
}

void PackagePanel::ClosePanel() {
    if (myPanel) myPanel->SetActive(false);
    if (darkBackground) darkBackground->SetActive(false);
    if (SheltersManager::HasInstance()) SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

void PackagePanel::OnCloseClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    ClosePanel();
}

void PackagePanel::DisplayTimerText(const std::string& text) {
    if (timerText) timerText->text = text;
}

void PackagePanel::TravelItemsAnim() {
    AddToStorageAnimator_UI* animator = EquipmentManager::instance().addToStorageAnimator_ui.get();
    if (!animator) return;
    for (const auto& row : itemsList)
        if (row && row->myItem) animator->AddTravelItem(row->myItem, row->transform()->position());
}

SpecialPackItemList_UI* PackagePanel::AddRow(engine::Transform* parent, const ItemData* item, int count) {
    engine::GameObject* made = engine::Templates::Instantiate(itemRowPrefab, parent);
    auto* row = made ? made->GetComponent<SpecialPackItemList_UI>() : nullptr;
    // A missing template, or one without the row component, gives null and leaves itemsList
    // unchanged.
    if (!row) return nullptr;
    row->Init(item, count);
    itemsList.emplace_back(row);
    return row;
}

engine::Routine PackagePanel::OpenAnim() {
    engine::Transform* target = animTargetOpen.get();
    if (!target) co_return;
    float t = 0;
    target->setLocalScale(initScaleOpen);
    // t runs from 0 to 2, growing in the first unit and shrinking in the second. At the default
    // speed of 8 each half lasts 1/8 second; at t = 1.5 the scale is halfway back, 1.04 with the
    // default sizes.
    while (t < 2) {
        co_await engine::NextFrame();
        // The target can be destroyed while the coroutine waits for the frame, so it is tested
        // again before the pointer is used.
        if (!animTargetOpen) co_return;
        t += engine::Time::deltaTime() * openAnimSpeed;
        if (t < 1) target->setLocalScale(engine::Vector3::Lerp(initScaleOpen, maxScaleAnimOpen, t));
        else if (t < 2) target->setLocalScale(engine::Vector3::Lerp(maxScaleAnimOpen, initScaleOpen, t - 1));
    }
    // The last step can jump past 2, where neither branch sets a scale; this lands exactly on the
    // starting size.
    target->setLocalScale(initScaleOpen);
}

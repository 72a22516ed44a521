/*
 * Fills, animates and answers the clicks of the panel that upgrades one room.
 * SheltersManager::OpenUpgradeShelter first has the room describe its gain through the Display
 * methods, then calls InitPanel for names, prices and the level gate, then OpenPanel for the slide
 * and fade. Both buttons end in PayAndUpgrade, which works on the room InitPanel stored and on the
 * prices InitPanel wrote into the labels, so InitPanel has to run before a click can count. The
 * small helpers at the top skip widgets that are not assigned.
 */
#include "game/shelter/ShelterUpgrade_UI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/runtime/Time.h"
#include "game/frame/AudioManager.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterPrices.h"
#include "game/shelter/SheltersManager.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Paint(const engine::Ref<engine::Text>& label, engine::Color color) {
    if (label) label->color = color;
}

void Show(const engine::Ref<engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}

void Interactable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->interactable = value;
}

// Writes the figure and sets the bar to the same ratio: 3 of 4 gives "3/4" and a fill of 0.75. A
// maximum of zero or less empties the bar instead of dividing by it.
void Bar(const engine::Ref<engine::Text>& figure, const engine::Ref<engine::Image>& fill, int amount, int max) {
    Write(figure, fmt::format("{0}/{1}", amount, max));
    if (fill) fill->fillAmount = max > 0 ? static_cast<float>(amount) / static_cast<float>(max) : 0;
}

// "08h 00m": whole hours, then whole minutes within the hour.
std::string Duration(float seconds) {
    // Seconds left over are dropped, not rounded: 27,059 seconds make 450 whole minutes, shown as
    // "07h 30m".
    const int total = static_cast<int>(std::floor(seconds / 60));
    return fmt::format("{0:02}h {1:02}m", total / 60, total % 60);
}

}  // namespace

// The resting place must be read before the body is moved to its start position, because the slide
// ends at defaultPos. Registration comes before ClosePanel: the manager's start-up routine waits
// until this panel has registered, and the panel then stays hidden until OpenPanel.
void ShelterUpgrade_UI::Awake() {
    if (engine::Transform* body = targetOpenAnim.get()) {
        defaultPos = body->localPosition();
        if (initOpenPos) body->setLocalPosition(initOpenPos->localPosition());
    }
    if (engine::Text* label = targetRequiredTextAnim.get()) {
        // Both ends of the fade keep the label's own colour and differ only in alpha, 0 at the
        // start and 1 at the end.
        initColor = label->color.WithAlpha(0);
        targetColor = label->color.WithAlpha(1);
        label->color = initColor;
    }
    SheltersManager::instance().RegisterShelterUpgradeUI(this);
    ClosePanel();
}

void ShelterUpgrade_UI::OnEnable() {
    // The object is switched off and on with each closing and opening, so this can run many times;
    // the flag keeps the panel from being added as a death listener more than once.
    if (listensToDeath_) return;
    PlayerManager::instance().ListenPlayerDeath(this);
    listensToDeath_ = true;
}

// Fills the panel for one room and leaves it untouched when given null. The price and level tables
// are asked with the current level less one, while the label shows the level to come: a room at
// level 3 uses row 2 and shows "4".
void ShelterUpgrade_UI::InitPanel(Shelter* shelter) {
    if (!shelter) return;
    shelter->UpdateUpgradeTime();
    const int row = shelter->currentLvl - 1;
    Write(shelterInfoHolder_name, shelter->shelterName);
    Write(shelterInfoHolder_lvl, std::to_string(shelter->currentLvl + 1));
    // PayAndUpgrade reads the amount to charge back from these two labels, so they must hold a
    // plain price and not decorated text.
    Write(moneyPriceHolder, std::to_string(shelter->GetUpgradePrice(row)));
    Write(premiumPriceHolder, std::to_string(shelter->GetUpgradePremiumPrice(row)));
    currentShelter = shelter;
    const int required = shelter->GetRequiredUpgradeLvl(row);
    // Reaching the required level exactly is enough: level 5 against a requirement of 5 is not
    // locked.
    const bool locked = PlayerManager::instance().playerLvL < required;
    if (engine::Text* label = lvlRequiredText.get()) {
        label->text = fmt::format("Required character level {0}", required);
        label->gameObject()->SetActive(locked);
    }
    if (locked) {
        DisablePremiumButton();
        DisableUpgradeButton();
    } else {
        EnableUpgradeButton();
        EnablePremiumButton();
    }
}

void ShelterUpgrade_UI::OpenPanel() {
    gameObject()->SetActive(true);
    // A slide still running from an earlier opening would move the same body as the new one, so it
    // is stopped first.
    StopAllCoroutines();
    StartCoroutine(OpenAnimation());
}

void ShelterUpgrade_UI::ClosePanel() { gameObject()->SetActive(false); }

// Slides the body in two legs and then fades the label in. While t runs from 0 to 1 the body goes
// from the start to the overshoot point, and from 1 to 2 back to its resting place; t = 1.25 is a
// quarter of the way back. A missing marker is replaced by defaultPos.
engine::Routine ShelterUpgrade_UI::OpenAnimation() {
    const engine::Vector3 from = initOpenPos ? initOpenPos->localPosition() : defaultPos;
    const engine::Vector3 over = maxOpenPos ? maxOpenPos->localPosition() : defaultPos;
    if (targetOpenAnim) targetOpenAnim->setLocalPosition(from);
    if (targetRequiredTextAnim) targetRequiredTextAnim->color = initColor;
    float t = 0;
    while (t < 2) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() * openAnimSpeed;
        if (engine::Transform* body = targetOpenAnim.get())
            body->setLocalPosition(t < 1 ? engine::Vector3::Lerp(from, over, t) : engine::Vector3::Lerp(over, defaultPos, t - 1));
    }
    t = 0;
    while (t < 1) {
        co_await engine::NextFrame();
        // The fade counts unscaled time and so takes about one second even when game time is
        // slowed, whereas the slide above follows scaled time and openAnimSpeed.
        t += engine::Time::unscaledDeltaTime();
        if (engine::Text* label = targetRequiredTextAnim.get()) label->color = engine::Color::Lerp(initColor, targetColor, t);
    }
}

// --- what the next level brings -----------------------------------------------------------------

void ShelterUpgrade_UI::CloseAllTypesUpgradesInfo() {
    // Each Display method calls this first, so the text block and the item list are not shown
    // together.
    Show(textUpgradeInfoPanel, false);
    Show(itemsUpgradeInfoPanel, false);
}

void ShelterUpgrade_UI::DisplayTextUpgradeInfo(const std::string& text, int fillAmount, int maxFillAmount) {
    CloseAllTypesUpgradesInfo();
    Show(textUpgradeInfoPanel, true);
    Show(textUpgrade1Panel, true);
    Show(textUpgrade2Panel, false);
    Write(textUpgradesInfo1, text);
    Bar(fillInfo1, fillImage1, fillAmount, maxFillAmount);
}

void ShelterUpgrade_UI::DisplayGroupTextUpgradeInfo(const std::string& text1, int fillAmount1, int maxFillAmount1,
                                                    const std::string& text2, int fillAmount2, int maxFillAmount2) {
    CloseAllTypesUpgradesInfo();
    Show(textUpgradeInfoPanel, true);
    Show(textUpgrade1Panel, true);
    Show(textUpgrade2Panel, true);
    Write(textUpgradesInfo1, text1);
    Bar(fillInfo1, fillImage1, fillAmount1, maxFillAmount1);
    Write(textUpgradesInfo2, text2);
    Bar(fillInfo2, fillImage2, fillAmount2, maxFillAmount2);
}

// Here the first value is the present duration and the second the one after the upgrade. Going
// from 28,800 to 27,000 seconds writes "08h 00m -> 07h 30m" and fills the bar to 0.9375; a present
// duration of zero leaves it empty.
void ShelterUpgrade_UI::DisplayTextUpgradeInfo(const std::string& text, float fillAmount, float maxFillAmount) {
    CloseAllTypesUpgradesInfo();
    Show(textUpgradeInfoPanel, true);
    Show(textUpgrade1Panel, true);
    Show(textUpgrade2Panel, false);
    Write(textUpgradesInfo1, text);
    Write(fillInfo1, Duration(fillAmount) + " -> " + Duration(maxFillAmount));
    if (fillImage1) fillImage1->fillAmount = fillAmount > 0 ? maxFillAmount / fillAmount : 0;
}

void ShelterUpgrade_UI::DisplayItemsUpgradeInfo(const std::string& header, const std::vector<const ItemData*>& items) {
    CloseAllTypesUpgradesInfo();
    // Entries made for the previous list are destroyed before new ones are added, otherwise the
    // items of two rooms would stand side by side. The list keeps references to the new entries
    // for the next call to clear.
    for (const auto& ref : itemIconPanels)
        if (ItemIconPanel_UI* entry = ref.get()) engine::Object::Destroy(entry->gameObject());
    itemIconPanels.clear();
    Write(headerItems, header);
    for (const ItemData* item : items) {
        engine::GameObject* object = engine::Templates::Instantiate(itemIconPrefab, itemsParent.get());
        ItemIconPanel_UI* entry = object ? object->GetComponent<ItemIconPanel_UI>() : nullptr;
        if (!entry) continue;
        entry->SetItem(item);
        itemIconPanels.emplace_back(entry);
    }
    Show(itemsUpgradeInfoPanel, true);
}

// --- buttons ------------------------------------------------------------------------------------

void ShelterUpgrade_UI::DisablePremiumButton() {
    // This pair of methods also switches the money button, not just the gem one. InitPanel calls
    // the enabling or the disabling methods of both buttons together, so the two end in the same
    // state.
    Interactable(premiumUpgradeButton, false);
    Interactable(upgradeButton, false);
    Paint(instantText, lockColor);
    Paint(instantText2, lockColor);
    Paint(premiumPriceHolder, lockColor);
}

void ShelterUpgrade_UI::DisableUpgradeButton() {
    Interactable(upgradeButton, false);
    Paint(upgradeText1, lockColor);
    Paint(upgradeText2, lockColor);
    Paint(moneyPriceHolder, lockColor);
}

void ShelterUpgrade_UI::EnableUpgradeButton() {
    Interactable(upgradeButton, true);
    Paint(upgradeText1, normalColor);
    Paint(upgradeText2, normalColor);
    Paint(moneyPriceHolder, normalColor);
}

void ShelterUpgrade_UI::EnablePremiumButton() {
    Interactable(premiumUpgradeButton, true);
    Interactable(upgradeButton, true);
    Paint(instantText, premiumColor);
    Paint(instantText2, premiumColor);
    Paint(premiumPriceHolder, premiumColor);
}

void ShelterUpgrade_UI::PlayClickSound() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void ShelterUpgrade_UI::OnUpgradeClick() { PayAndUpgrade(false); }
void ShelterUpgrade_UI::OnInstantUpgradeClick() { PayAndUpgrade(true); }

// Charges and starts the upgrade in a fixed order: check the room, check the funds, pay, upgrade,
// close. A refusal at either check returns before any payment and leaves the panel as it is.
void ShelterUpgrade_UI::PayAndUpgrade(bool instant) {
    using ShelterPrices::Currency;
    PlayClickSound();
    Shelter* room = currentShelter.get();
    // Only a room that can take the upgrade now: built, idle, below its top level, and the
    // survivor's level reached (a second tap after the panel began to close changes nothing).
    if (!room || !room->isBuild || !room->isUpgrade || room->currentLvl > room->GetRoomMaxLvl() ||
        PlayerManager::instance().playerLvL < room->GetRequiredUpgradeLvl(room->currentLvl - 1))
        return;
    const Currency currency = instant ? Currency::Gems : Currency::Money;
    // The price comes from the label the player saw, gems for the instant upgrade and money for
    // the timed one.
    const int price = ShelterPrices::PriceShownBy(instant ? premiumPriceHolder.get() : moneyPriceHolder.get());
    if (!ShelterPrices::CanPayOrOpenShop(currency, price)) return;
    ShelterPrices::Pay(currency, price);
    room->Upgrade(instant);
    ClosePanel();
}

/*
 * Fills, shows and closes the panel for a gained level. SetPanel comes first: it builds the
 * elements, stores the new level and works out the reward; Display then shows the canvas and
 * starts the animation, which reads that level. Confirming pays a reward still owed, hides the
 * panel and tells the player manager. The animation runs in two parts, first moving the panel in,
 * then swelling the level label while its number changes.
 */
#include "game/player/Levelup_UI.h"

#include <vector>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/PlayerStats.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomLevelupCashElement_UI.h"
#include "game/player/RoomLevelupElement_UI.h"

namespace {

// Gives null when nothing was made or the made object has no T, so callers test the result before
// use.
template <class T>
T* Make(const std::string& templateName, engine::Transform* parent) {
    engine::GameObject* made = engine::Templates::Instantiate(templateName, parent);
    return made ? made->GetComponent<T>() : nullptr;
}

}  // namespace

void Levelup_UI::Awake() {
    if (targetOpenAnim) {
        // Stored in local space before the panel is moved to its starting point; the opening
        // animation comes to rest here.
        defaultPos = targetOpenAnim->localPosition();
        if (initOpenPos) targetOpenAnim->setPosition(initOpenPos->position());
    }
}

void Levelup_UI::SetPanel(int lvl) {
    newLvl = lvl;
    // The old level is shown first; the animation replaces it with newLvl.
    if (actualLvl) actualLvl->text = std::to_string(lvl - 1);
    if (roomsContainer) {
        // Counting down keeps the indexes right whether or not a destroyed child leaves the list
        // at once.
        for (int i = roomsContainer->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(roomsContainer->GetChild(i)->gameObject());
    }
    const std::vector<const ShelterData*> rooms = GameDataManager::instance().GetSheltersForPlayerLvl(lvl);
    for (const ShelterData* room : rooms)
        if (auto* element = Make<RoomLevelupElement_UI>(roomElementTemplate, roomsContainer.get())) element->SetElement(room);
    newRooms = !rooms.empty();
    rewardOwed_ = false;
    if (newRooms) return;
    const PlayerManager& player = PlayerManager::instance();
    const PlayerStats* stats = player.playerStats;
    // The player's own level counts here, not lvl: with a start value of 100, 20 per level and
    // level 5 the reward is 200. Without stats both rewards are 0.
    money = stats ? stats->startMoneyValue + player.playerLvL * stats->addToMoneyPerLvlValue : 0;
    premium = stats ? stats->startPremiumValue + player.playerLvL * stats->addToPremiumPerLvlValue : 0;
    if (auto* element = Make<RoomLevelupCashElement_UI>(moneyElementTemplate, roomsContainer.get())) element->SetElement(money);
    if (auto* element = Make<RoomLevelupCashElement_UI>(premiumElementTemplate, roomsContainer.get()))
        element->SetElement(premium);
    rewardOwed_ = true;
}

void Levelup_UI::OnConfirmClick() {
    if (!newRooms && rewardOwed_) {
        // Cleared before paying, so that a second confirm pays nothing even if it comes from a
        // listener of the currency events.
        rewardOwed_ = false;
        PlayerCurrency::AddMoney(money);
        PlayerCurrency::AddGems(premium);
    }
    Display(false);
    PlayerManager::instance().OnLevelupPanelClosed();
}

void Levelup_UI::Display(bool on) {
    if (myCanvas) myCanvas->setEnabled(on);
    if (!on) return;
    // An animation left from an earlier opening would move the same transforms as the new one.
    if (openAnim_) StopCoroutine(openAnim_);
    openAnim_ = StartCoroutine(OpenAnimation());
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->level_up);
}

engine::Routine Levelup_UI::OpenAnimation() {
    float t = 0;
    const engine::Vector3 from = initOpenPos ? initOpenPos->position() : engine::Vector3{};
    const engine::Vector3 peak = maxOpenPos ? maxOpenPos->position() : from;
    if (targetOpenAnim) targetOpenAnim->setPosition(from);
    // One run of t from 0 to 2 takes 2 / openAnimSpeed seconds, so the speed must be above zero or
    // the loop does not end. The first half goes to the peak, the second to the resting place.
    while (t < 2) {
        t += engine::Time::deltaTime() * openAnimSpeed;
        if (targetOpenAnim) {
            if (t < 1) {
                targetOpenAnim->setPosition(engine::Vector3::Lerp(from, peak, t));
            } else if (t < 2) {
                // Back to where the panel was authored, in its parent's space.
                targetOpenAnim->setPosition(peak);
                // Standing the panel on the peak first turns that world point into the parent's
                // space, the one defaultPos is in. At t = 1.25 the panel is then a quarter of the
                // way back.
                const engine::Vector3 peakLocal = targetOpenAnim->localPosition();
                targetOpenAnim->setLocalPosition(engine::Vector3::Lerp(peakLocal, defaultPos, t - 1));
            }
        }
        co_await engine::NextFrame();
    }
    // The last step takes t to 2 or beyond, where neither branch moves the panel, so the exact
    // resting place is set here.
    if (targetOpenAnim) targetOpenAnim->setLocalPosition(defaultPos);
    t = 0;
    while (t < 2) {
        t += engine::Time::deltaTime() * openAnimSpeed;
        if (targetNextLvlAnim) {
            if (t < 1) {
                const float e = std::clamp(HelpFunc::GetValueFor(functionNextLvl, std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
                targetNextLvlAnim->setLocalScale(engine::Vector3::LerpUnclamped(defaultScaleNextLvl, upScaleNextLvl, e));
            } else if (t < 2) {
                // The number changes as the label starts to shrink from its largest size.
                if (actualLvl) actualLvl->text = std::to_string(newLvl);
                targetNextLvlAnim->setLocalScale(
                    engine::Vector3::Lerp(upScaleNextLvl, defaultScaleNextLvl, HelpFunc::EaseInQuart(t - 1)));
            }
        }
        co_await engine::NextFrame();
    }
    // A long frame can carry t from 0.9 to 2.1 and skip the second half, so the final number and
    // scale are set again.
    if (actualLvl) actualLvl->text = std::to_string(newLvl);
    if (targetNextLvlAnim) targetNextLvlAnim->setLocalScale(defaultScaleNextLvl);
}

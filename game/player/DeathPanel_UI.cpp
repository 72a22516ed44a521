/*
 * Runs the panel shown at death and carries out the player's choice between a paid respawn, a gem
 * revive and an advertisement revive. Open shows the panel and sets the advertisement button from
 * the saved state; the click handlers end in Revive or Respawn, both of which close it. The saved
 * flag and timer id hold the daily wait between openings, while one timer listener, set up in
 * Awake, drives the countdown and frees the button when the time has passed.
 */
#include "game/player/DeathPanel_UI.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/HelpAnimFunc.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shop/Purchaser.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

bool LocationRunning() {
    return ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
}

// Without settings the price is 0, both on the label and when gems are charged.
int RevivePrice() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->revivePrice : 0;
}

}  // namespace

void DeathPanel_UI::Awake() {
    Close();
    GameManager::instance().RegisterDeathPanel(this);
    if (revivePriceHolder) revivePriceHolder->text = std::to_string(RevivePrice());
    // The callbacks below can run after the panel is destroyed, so they hold a reference they can
    // test instead of a bare this.
    const engine::Ref<DeathPanel_UI> self(this);
    intersitialTimerListener->SetOneTikTimeAction([self](float elapsed, float, const std::string& id) {
        if (!self || !self->resetInValueText) return;
        // Time left is the timer's seconds minus those elapsed: 86400 with 86390 elapsed shows 10.
        // The floor of 0 keeps a late tick from showing a negative time.
        const double left = TimerCounterManager::instance().GetSecondsFromTimer(id) - static_cast<double>(elapsed);
        self->resetInValueText->text = Player_UI::TimerText(std::max(left, 0.0));
    });
    intersitialTimerListener->SetOnPassTimeAction([self](const std::string& id) {
        // The saved flag is cleared before the panel is tested, so the wait ends even when no
        // panel is left to update.
        Data().playerSaveData.isIntersitialReviveTaken = false;
        TimerCounterManager::instance().RemoveFromUpdate(id);
        if (!self) return;
        if (self->adReviveButton) self->adReviveButton->interactable = true;
        self->ShowCountdown(false);
    });
}

void DeathPanel_UI::Open(bool inShelter) {
    isInShelter = inShelter;
    if (firstInfo) firstInfo->gameObject()->SetActive(!inShelter);
    if (secondInfo) secondInfo->gameObject()->SetActive(!inShelter);
    if (mainPanel) mainPanel->SetActive(true);
    CheckAdRevive();
    // Opening again while the last animation still runs would leave two routines scaling the same
    // transform.
    if (openAnim_) StopCoroutine(openAnim_);
    openAnim_ = StartCoroutine(
        HelpAnimFunc::FadeThenPop(fadeOutBackground, targetOpenAnim, initOpenScale, maxOpenScale, targetOpenScale, openScaleAnimSpeed));
}

// Only the countdown updates stop here. The saved flag and timer id stay as they are, so
// CheckAdRevive can pick the countdown up at the next Open. Awake calls this too, when the timer
// manager may not exist yet, hence the HasInstance test.
void DeathPanel_UI::Close() {
    const std::string& id = Data().playerSaveData.intersitialReviveTimerId;
    if (!id.empty() && TimerCounterManager::HasInstance()) TimerCounterManager::instance().RemoveFromUpdate(id);
    if (mainPanel) mainPanel->SetActive(false);
}

void DeathPanel_UI::ShowCountdown(bool value) {
    if (resetInValueText && resetInValueText->transform()->parent())
        resetInValueText->transform()->parent()->gameObject()->SetActive(value);
}

// Needs a saved timer id, so call it only once the advertisement revive has been taken. Close
// undoes the AddToUpdate.
void DeathPanel_UI::ListenToReviveTimer() {
    TimerCounterManager& timers = TimerCounterManager::instance();
    const std::string& id = Data().playerSaveData.intersitialReviveTimerId;
    timers.AddListenerToTimer(intersitialTimerListener, id);
    timers.AddToUpdate(id);
}

void DeathPanel_UI::CheckAdRevive() {
    if (!Data().playerSaveData.isIntersitialReviveTaken) {
        if (adReviveButton) adReviveButton->interactable = true;
        ShowCountdown(false);
        return;
    }
    if (adReviveButton) adReviveButton->interactable = false;
    ShowCountdown(true);
    ListenToReviveTimer();
}

void DeathPanel_UI::PlayClickAudio() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void DeathPanel_UI::OnNormalRespawnClick() {
    PlayerData& data = Data();
    // The count rises at the click, before the player has confirmed anything.
    data.cashReviveCount += 1;
    GameAnalyticsManager::instance().SendReviveCashCount(data.cashReviveCount);
    Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
    const engine::Ref<DeathPanel_UI> self(this);
    const auto confirm = [self] {
        // The loss is taken from the money held at confirmation and rounded down: 257 costs 25,
        // and 9 or less costs nothing.
        PlayerCurrency::ConsumeMoney(static_cast<int>(std::floor(static_cast<float>(PlayerCurrency::Money()) * 0.1f)));
        if (self) self->Respawn();
    };
    // With no popup available the respawn goes ahead at once, without a question.
    if (popup) popup->OpenNotification("Are you sure? You will lose:", "- 10% of the money", Notifications_UI::Callback(), confirm);
    else confirm();
}

void DeathPanel_UI::OnPremiumRespawnClick() {
    const int price = RevivePrice();
    // Too few gems opens the shop and leaves this panel open, so the player can try again after
    // buying.
    if (!PlayerCurrency::HaveGems(price)) {
        Purchaser::instance().OpenIapPanelCurrency(true);
        return;
    }
    PlayerCurrency::ConsumeGems(price);
    Revive();
}

void DeathPanel_UI::OnAdRespawnClick() {
    PlayerData& data = Data();
    data.adReviveCount += 1;
    GameAnalyticsManager::instance().SendReviveAdsCount(data.adReviveCount);
    AdsManager& ads = AdsManager::instance();
    const engine::Ref<DeathPanel_UI> self(this);
    // Runs when the advertisement has earned its reward. The flag and timer are written before the
    // panel is tested, so the wait counts even if the panel has gone meanwhile.
    ads.rewardAdSucces = [self] {
        PlayerSaveData& saved = Data().playerSaveData;
        saved.isIntersitialReviveTaken = true;
        const engine::DateTime now = engine::DateTime::Now();
        // Passing the old id lets an existing timer be updated, and the id returned must be stored
        // because the listener and Close look the timer up by it. Start and end come from the same
        // reading of the clock, so the wait is exactly one day.
        saved.intersitialReviveTimerId =
            TimerCounterManager::instance().CreateTimerOrUpdate(saved.intersitialReviveTimerId, now, now.AddDays(1));
        if (!self) return;
        if (self->adReviveButton) self->adReviveButton->interactable = false;
        self->ShowCountdown(true);
        self->ListenToReviveTimer();
        self->Revive();
    };
    ads.ShowRewardAd("Respawn");
}

// During an expedition the player is revived on the spot and the location keeps running; otherwise
// there is nothing to return to and the ordinary respawn is used.
void DeathPanel_UI::Revive() {
    PlayerManager& player = PlayerManager::instance();
    if (LocationRunning()) {
        player.InitPLayerRevive();
        ExpeditionsManager::instance().CloseMapUI();
    } else {
        player.InitPlayerRespawn(0.1f, true);
    }
    Close();
}

// Unlike Revive, this gives up a running expedition: the player is respawned first, then withdrawn
// from the location.
void DeathPanel_UI::Respawn() {
    PlayerManager::instance().InitPlayerRespawn(0.1f, true);
    if (LocationRunning()) {
        ExpeditionsManager::instance().RetreatFromLocation();
        ExpeditionsManager::instance().CloseMapUI();
    }
    Close();
}

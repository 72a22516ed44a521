/*
 * Shows the death panel with a short fade and pop animation and carries out the player's choice.
 * Paying gems leads to Revive, which picks between reviving inside the running location and a
 * plain respawn. Giving up closes this panel and opens the lose-resources panel instead. The price
 * shown and the price charged both come from RevivePrice.
 */
#include "game/expeditions/LocationDeathPanelUI.h"

#include "engine/runtime/Time.h"
#include "game/expeditions/ExpeditionHome.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UI_background.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/SingletonScriptableObject.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"

// Falls back to 100 gems when the settings asset can't be loaded.
int LocationDeathPanelUI::RevivePrice() const {
    const GameSettings* settings = SingletonScriptableObject<GameSettings>::Instance();
    return settings ? settings->revivePrice : 100;
}

void LocationDeathPanelUI::Awake() { GameManager::instance().RegisterLocationDeathPanel(this); }

void LocationDeathPanelUI::Start() {
    if (revivePriceHolder) revivePriceHolder->text = std::to_string(RevivePrice());
}

void LocationDeathPanelUI::Open() {
    if (mainPanel) mainPanel->SetActive(true);
    // Reopening during the animation would otherwise leave two routines writing the same scale.
    StopAllCoroutines();
    StartCoroutine(OpenAnim());
}

void LocationDeathPanelUI::Close() {
    if (mainPanel) mainPanel->SetActive(false);
}

bool LocationDeathPanelUI::IsOpen() const { return mainPanel && mainPanel->activeInHierarchy(); }

// One timer drives three phases of one unit each: fade in, grow past full size, settle back. With
// the default scales, 1.5 gives 0.9 + 0.15 * 0.5 = 0.975 and 2.5 gives 1.05 - 0.05 * 0.5 = 1.025.
// At the default speed of 10 the whole run lasts about 0.3 seconds.
engine::Routine LocationDeathPanelUI::OpenAnim() {
    if (targetOpenAnim) targetOpenAnim->setLocalScale(initOpenScale);
    float timer = 0;
    while (timer < 3) {
        timer += engine::Time::deltaTime() * openScaleAnimSpeed;
        if (timer < 1) {
            if (fadeOutBackground) fadeOutBackground->FadeInVisibleAnim(timer);
        } else if (targetOpenAnim) {
            if (timer < 2) targetOpenAnim->setLocalScale(initOpenScale + (maxOpenScale - initOpenScale) * (timer - 1));
            else targetOpenAnim->setLocalScale(maxOpenScale + (targetOpenScale - maxOpenScale) * std::min(timer - 2, 1.0f));
        }
        co_await engine::NextFrame();
    }
}

void LocationDeathPanelUI::OnPremiumRespawnClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    // Too few gems opens the gem shop and leaves this panel open, so the player can buy and press
    // again.
    if (!PlayerCurrency::HaveGems(RevivePrice())) {
        ExpeditionHome::OpenGemShop();
        return;
    }
    PlayerCurrency::ConsumeGems(RevivePrice());
    Revive();
}

void LocationDeathPanelUI::OnRespawnClick() {
    Close();
    if (LoseResourcesPanelUI* panel = GameManager::instance().loseResourcesPanelUI.get()) panel->Open();
}

void LocationDeathPanelUI::Revive() {
    // A running location is revived in place and the map is closed over it; without one there is
    // nothing to return to, so the player goes through the respawn path.
    if (ExpeditionsManager::instance().actualLocationController) {
        PlayerManager::instance().InitPLayerRevive();
        ExpeditionsManager::instance().CloseMapUI();
    } else {
        PlayerManager::instance().InitPlayerRespawn(-1, false);
    }
    Close();
}

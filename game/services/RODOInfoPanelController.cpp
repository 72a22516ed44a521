/*
 * Handles the player's answer to the consent panel. Agreeing stores the consent and removes the
 * panel; disagreeing removes it and quits with the stored flag left as it was. SetConsent is
 * static, so it also runs without a panel.
 */
#include "game/services/RODOInfoPanelController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Analytics.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"

void RODOInfoPanelController::Awake() { InitializeCurrentAgreement(); }

void RODOInfoPanelController::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->setEnabled(true);
}

void RODOInfoPanelController::InitializeCurrentAgreement() {
    currentAgreement = 2;
    if (agreementCounter) agreementCounter->text = "1 / 1";
}

void RODOInfoPanelController::OnAgreeButtonPressed() {
    SetConsent(true);
    engine::Object::Destroy(gameObject());
}

void RODOInfoPanelController::OnDisagreeButtonPressed() {
    engine::Object::Destroy(gameObject());
    engine::Application::Quit();
}

void RODOInfoPanelController::SetConsent(bool accepted) {
    // The flag goes into the player data first, so the save below already carries it.
    UserPreferences::instance().playerData.rodoActepted = accepted;
    engine::Analytics::SetConsent(accepted);
    if (GameManager::HasInstance() && GameManager::instance().SavingAllowed()) {
        GameManager::instance().SaveData();
        return;
    }
    // A failed write is logged, so the caller still goes on to remove its object or quit.
    try {
        UserPreferences::instance().SaveRecordNow();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The privacy consent could not be saved: ") + e.what());
    }
}

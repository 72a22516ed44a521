#include "game/services/RODOInfoPanelController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/frame/UserPreferences.h"
#include "game/services/RODOPrivacyMenu.h"

void RODOInfoPanelController::Awake() { InitializeCurrentAgreement(); }

void RODOInfoPanelController::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->setEnabled(true);
}

void RODOInfoPanelController::InitializeCurrentAgreement() {
    currentAgreement = 2;
    if (agreementCounter) agreementCounter->text = "1 / 1";
}

void RODOInfoPanelController::OnAgreeButtonPressed() {
    UserPreferences::instance().playerData.rodoActepted = true;
    engine::Object::Destroy(gameObject());
}

void RODOInfoPanelController::OnDisagreeButtonPressed() {
    engine::Object::Destroy(gameObject());
    engine::Application::Quit();
}

void RODOInfoPanelController::OnClickPrivacy() { RODOPrivacyMenu::OpenPrivacyPolicy(); }

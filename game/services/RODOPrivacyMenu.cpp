/*
 * Runs the privacy menu's buttons: withdrawing consent goes through the consent panel's static
 * SetConsent, and a policy page that cannot be opened is logged while the menu stays.
 */
#include "game/services/RODOPrivacyMenu.h"

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/GameConfig.h"
#include "game/services/RODOInfoPanelController.h"

void RODOPrivacyMenu::OnClickCancelConsent() {
    // Parented beside the menu, not under it, so destroying the menu leaves the confirmation
    // alive.
    engine::Templates::Instantiate(RODO_CancelConsent_Sucessfully, transform()->parent());
    // Comes before Quit so the withdrawal is saved first.
    RODOInfoPanelController::SetConsent(false);
    engine::Application::Quit();
    engine::Object::Destroy(gameObject());
}

void RODOPrivacyMenu::OnBackAction() { engine::Object::Destroy(gameObject()); }

void RODOPrivacyMenu::OnClickPrivacy() { OpenPrivacyPolicy(); }

void RODOPrivacyMenu::OpenPrivacyPolicy() {
    try {
        engine::Application::OpenURL(GameConfig::PrivacyPolicyUrl());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("No privacy-policy page to open: ") + e.what());
    }
}

void RODOCancelConsentSucessfully::OnEndAnimation() { engine::Object::Destroy(gameObject()); }

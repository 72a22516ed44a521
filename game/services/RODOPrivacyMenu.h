#pragma once
// The privacy menu reached from the settings screen: read the policy, go back, or withdraw the
// consent (which clears the flag, writes it at once and quits; the next start asks again).
#include <string>

#include "engine/runtime/Component.h"

class RODOPrivacyMenu : public engine::Component {
public:
    // The template of the withdrawal confirmation.
    std::string RODO_CancelConsent_Sucessfully = "RODOCancelConsentSucessfully";

    void OnClickCancelConsent();
    void OnBackAction();
    void OnClickPrivacy();

    // The privacy-policy page of the build settings, in the browser.
    static void OpenPrivacyPolicy();
};

// The short confirmation shown after the consent was withdrawn; removes itself when its animation
// ends.
class RODOCancelConsentSucessfully : public engine::Component {
public:
    void OnEndAnimation();
};

#pragma once
// The privacy-consent panel shown at the first start. The game waits until the player agrees;
// disagreeing quits the application, and the panel returns at the next start.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

class RODOInfoPanelController : public engine::Component {
public:
    int currentAgreement = 0;
    engine::Ref<engine::Text> agreementCounter;  // set by the panel's builder

    void Awake() override;
    // Enables the display canvas on the panel's own object.
    void Start() override;

    void InitializeCurrentAgreement();
    void OnAgreeButtonPressed();
    void OnDisagreeButtonPressed();
    // Opens the privacy-policy page in the browser.
    void OnClickPrivacy();
};

#pragma once
// The privacy-consent panel shown at the first start. The game waits until the player agrees;
// disagreeing quits the application, and the panel returns at the next start. The policy page
// opens from the privacy menu of the settings screen, not from here.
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

    // A privacy decision takes effect at once: the analytics and attribution SDKs record from this
    // moment on, or no longer, and the record is written now rather than at the next game save
    // (a full save when the game manager may save, else the record as it stands).
    static void SetConsent(bool accepted);
};

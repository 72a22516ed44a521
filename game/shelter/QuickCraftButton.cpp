/*
 * Turns a tap on a room's button into a click on the room, using pointer events to tell taps from
 * drags.
 */
#include "game/shelter/QuickCraftButton.h"

#include "engine/ui/EventTrigger.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/shelter/Shelter.h"

void QuickCraftButton::Start() {
    // References already set are kept; only empty ones are looked up.
    if (!myShelter) myShelter = GetComponentInParent<Shelter>(true);
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    auto* trigger = gameObject()->GetOrAddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::PointerDown,
                         [this](engine::PointerEventData& e) { lastMousePos = engine::Vector3(e.position); });
    trigger->AddListener(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData& e) {
        maouseChangeDistance = engine::Vector3::Distance(lastMousePos, engine::Vector3(e.position));
    });
    // Relies on the release handler having run first, since the distance is measured there.
    trigger->AddListener(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) {
        const GameSettings* settings = GameSettings::Instance();
        // Without settings the limit is 0, and as no distance is below 0, no tap gets through.
        const float sensitivity = settings ? settings->clickOnShelterSensitiv : 0;
        if (GameManager::instance().IsCameraScroll() || maouseChangeDistance >= sensitivity) return;
        if (Shelter* room = myShelter.get()) room->OnQuickCraftButtonClick();
    });
}

void QuickCraftButton::Show(bool value) { gameObject()->SetActive(value); }

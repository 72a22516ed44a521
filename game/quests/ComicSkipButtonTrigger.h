#pragma once
// Offers the comic's skip button a moment after the comic appears, so that a tap meant for the
// screen before it does not skip what the player has not seen yet. It sits on the comic's root, so
// it starts again each time the comic is shown.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

class ComicAnimator;

class ComicSkipButtonTrigger : public engine::Component {
public:
    engine::Ref<ComicAnimator> comic;
    float delay = 1.5f;  // seconds of game time

    void OnEnable() override;

private:
    engine::Routine ShowLater();
};

#pragma once
// The loading screen's message of a damaged save file, kept readable: it is drawn over the
// consent panel, and stays up for ShownSeconds of real time from when it appears, even when the
// loading screen ends sooner (a copy carries on over the next scene for the time left).
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SaveErrorNotice : public engine::Component {
public:
    static constexpr double ShownSeconds = 6.0;
    // The root of the copy that outlives the loading screen.
    static constexpr const char* CarriedName = "SaveErrorNotice";

    // The message's ribbon and text under `parent` (a canvas rect), drawn above the consent panel;
    // returns the text. The loading screen's carries the notice component.
    static engine::Text* Build(engine::Transform* parent, bool withNotice);
    // The loading screen calls this when it ends.
    static void CarryOver();

    engine::Ref<engine::Text> text;

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace game

#pragma once
// The loading screen's bar: it fills to the number the start-up writes into its percentage label,
// and stays hidden until the privacy consent is given, as nothing loads before. Scene art only;
// the start-up knows the label alone.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> percentText;   // the start-up's label: a whole number, 0 to 100
    engine::Ref<engine::RectTransform> fill;  // stretched from the track's left edge
    engine::Ref<engine::GameObject> bar;      // the track, the fill and the percentage

    void LateUpdate() override;
    // The share of the track a label's text fills: its whole number / 100, clamped; 0 when the
    // text holds none.
    static float FilledShare(const std::string& text);
};

}  // namespace game

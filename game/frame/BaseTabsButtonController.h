#pragma once
// A row of tab buttons of which one is active. A click makes that tab active, 1.4 times as tall and
// drawn over its neighbours, and gives every other tab the inactive look of its side. The bar makes
// no tab active by itself; which one is active shows only in the tabs' looks and sizes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

class BaseTabsButtonController : public engine::Component {
public:
    static constexpr float ActiveButtonHeightFactor = 1.4f;

    // In bar order, left to right; each carries a TabButtonController. Set by the scene builder.
    std::vector<engine::Ref<engine::Button>> _buttons;

    void Awake() override;
    void OnDestroy() override;
    virtual void OnClickButton(int index);

    engine::Vector2 InitialSizeDelta() const { return _initialSizeDelta; }

private:
    engine::Vector2 _initialSizeDelta;  // the normal size of a tab, taken from the first button
};
